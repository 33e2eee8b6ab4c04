#pragma once
// "RUN!" or "SHOOT!" punched onto the screen as a minigame starts, then shrunk away.

#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Text;
}

class GameStartWarner final : public bp::Component {
 public:
  void Show(MainGame::Management::GameState state);
  // Gone at once, for a hint that needs the screen.
  void Hide();

  void OnDestroy() override;

  bp::Ref<bp::ui::Text> text;

  static constexpr float kStartSize = 100.0f;
  static constexpr float kFullSize = 270.0f;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kShrinkSeconds = 0.35f;
};
