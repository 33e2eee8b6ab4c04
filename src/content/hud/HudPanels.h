#pragma once
// The small panels round the HUD: round and map, the minigame posters.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace bp::ui
class UiAnimator;

namespace content::hud {

// "ROUND 3" and the map's name in quotes; it pops up as each round's screen comes.
class GameInfoPanel final : public bp::Component {
 public:
  void OnStart() override;
  // Plays the "Play" clip of its animator.
  void Animate();

  bp::Ref<bp::ui::Text> roundText;
  bp::Ref<bp::ui::Text> mapNameLabel;
};

// A ball level's announcement on the menu, with what winning it pays.
class MinigamePoster final : public bp::Component {
 public:
  void OnEnable() override;
  void UpdatePrizeAndButtons();
  void ClickedStartMinigame();

  std::string name;
  bp::Ref<bp::ui::Text> prizeText;
  bp::Ref<bp::ui::CanvasGroup> group;
  bp::Ref<bp::ui::Button> playButton;
};

}  // namespace content::hud
