#pragma once
// The home screen: the level number, the map's name, a play button that starts the first
// round and, where the consent dialog applies, the privacy button that reopens the player's
// choices; the player's name and lifetime statistics, and after the first game a prompt
// for a name (MainMenuCanvas holds the rest of the menu).

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <string>

namespace bp::ui {
class Button;
class InputField;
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

  // A name outside the rule of gameui/PlayerNameRule.h only shows the limits warning.
  void SetPlayerName(const std::string& name);
  // What the prompt's button does with the field's text.
  void SubmitTypedName();
  void RefreshPlayerName();
  void RefreshStats();
  // No name stored yet, and the first game played.
  static bool MayChooseName();
  bool NamePromptShown() const;

  // Up to this long the privacy button waits for the ad network's consent answer.
  static constexpr float kWaitForNetwork = 10.0f;
  // The map's name under the level, shrunk to one row when a name is long.
  static constexpr float kMapTextSize = 46.0f;

  bp::Ref<bp::ui::Button> playButton;
  bp::Ref<bp::ui::Text> levelText;
  bp::Ref<bp::ui::Text> mapText;
  // Hidden until the network says that the consent dialog applies.
  bp::Ref<bp::GameObject> privacyButton;
  bp::Ref<bp::ui::Text> playerName;
  bp::Ref<bp::ui::Text> statKill;
  bp::Ref<bp::ui::Text> statDeath;
  bp::Ref<bp::ui::Text> statWin;
  bp::Ref<bp::GameObject> nameInputField;  // the prompt, with its field and button
  bp::Ref<bp::ui::InputField> nameInput;
  bp::Ref<bp::GameObject> characterLimits;
  bp::Ref<bp::GameObject> startButton;

 private:
  void RefreshTexts();
  bp::Routine InitializePrivacyButton();
  bp::Routine ShowNamesOnceTheViewHasLeft();

  bool played = false;
};

}  // namespace content::scenes
