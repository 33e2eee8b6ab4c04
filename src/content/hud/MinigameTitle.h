#pragma once
// The header of the ball and egg screen: one screen serves four games, so it names the
// level's own.

#include <string_view>

#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Text;
}

namespace content::hud {

// What the header reads for a level kind ("Golf").
std::string_view MinigameTitleOf(MainGame::Management::MinigameType minigame);

class MinigameTitle final : public bp::Component {
 public:
  // The level's game is set when the round scene is created and may change in a round.
  void OnFrame() override;

  bp::Ref<bp::ui::Text> text;
};

}  // namespace content::hud
