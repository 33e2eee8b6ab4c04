#pragma once
// The small panels round the HUD: round and map, the swipe hint, the posters.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace bp::ui
class UiAnimator;

namespace content::hud {

// "ROUND 3" and the map's name in quotes.
class GameInfoPanel final : public bp::Component {
 public:
  void OnStart() override;
  void Animate();

  bp::Ref<bp::ui::Text> roundText;
  bp::Ref<bp::ui::Text> mapNameLabel;
};

// Plays its "Animate" clip every time it appears.
class InfoPoster final : public bp::Component {
 public:
  void OnEnable() override;

 private:
  bp::Routine AnimateAtEndOfFrame();

  bp::RoutineHandle animating_;
};

class SwipeIndicator final : public bp::Component {
 public:
  void StartIndicating();
  void Stop();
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
