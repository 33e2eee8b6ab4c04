#pragma once
// The header of the ball and egg screen: one screen serves four games, so it names the
// level's own, its title in the table of level kinds.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Text;
}

namespace content::hud {

class MinigameTitle final : public bp::Component {
 public:
  // The level's game is set when the round scene is created and may change in a round.
  void OnFrame() override;

  bp::Ref<bp::ui::Text> text;
};

}  // namespace content::hud
