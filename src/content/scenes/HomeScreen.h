#pragma once
// The home screen, enough to start a tournament: the level number, the map's name and a
// play button that starts the first round. The full main menu replaces it.

#include "platform/engine/Component.h"

namespace bp::ui {
class Button;
class Text;
}  // namespace bp::ui

namespace content::scenes {

class HomeScreen final : public bp::Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  // What a press of play does.
  void Play();
  bool Played() const { return played; }

  bp::Ref<bp::ui::Button> playButton;
  bp::Ref<bp::ui::Text> levelText;
  bp::Ref<bp::ui::Text> mapText;

 private:
  void RefreshTexts();

  bool played = false;
};

}  // namespace content::scenes
