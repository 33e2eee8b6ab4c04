#pragma once
// The home screen, enough to start a tournament: the level number, the map's name, a
// play button that starts the first round and, where the consent dialog applies, the
// privacy button that reopens the player's choices. The full main menu replaces it.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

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
  void OnClickPrivacyButton();

  // Up to this long the privacy button waits for the ad network's consent answer.
  static constexpr float kWaitForNetwork = 10.0f;
  // The map's name under the level, shrunk to one row when a name is long.
  static constexpr float kMapTextSize = 46.0f;

  bp::Ref<bp::ui::Button> playButton;
  bp::Ref<bp::ui::Text> levelText;
  bp::Ref<bp::ui::Text> mapText;
  // Hidden until the network says that the consent dialog applies.
  bp::Ref<bp::GameObject> privacyButton;

 private:
  void RefreshTexts();
  bp::Routine InitializePrivacyButton();

  bool played = false;
};

}  // namespace content::scenes
