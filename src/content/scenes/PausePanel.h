#pragma once
// The pause during a round: game time stands still and every sound waits while the panel
// offers to resume, to open the settings or to quit to the menu. It opens on the back key
// (BackNavigation) and when the window loses focus; a pause the focus loss opened ends
// when the focus returns. The pause never outlives the round scene: destroying the panel
// ends it.

#include <vector>

#include "platform/engine/Component.h"

class BasePlayer;
class SettingsPanel;

namespace content::scenes {

class PausePanel final : public bp::Component {
 public:
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // A round is being played: the bottle, the shooting or the running, not its end.
  static bool RoundInPlay();
  // Opens when a round is in play; false when it did not.
  bool Open();
  void Resume();
  void OpenSettings();
  // Gives the tournament up (it is not counted as played) and reloads to the menu.
  void QuitToMenu();
  bool IsOpen() const { return open; }

  bp::Ref<bp::GameObject> panel;
  bp::Ref<SettingsPanel> settings;

 private:
  void Unpause();
  // The characters' name tags would float over the panel; those shown come back after.
  void HideNames();
  void ShowHiddenNames();

  std::vector<bp::Ref<BasePlayer>> hiddenNames;
  bool open = false;
  bool openedByFocusLoss = false;
};

}  // namespace content::scenes
