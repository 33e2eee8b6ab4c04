/*
 * Turns one back press into at most one action, testing the open surfaces in a fixed order and
 * returning at the first that takes it.
 */
#include "content/scenes/BackNavigation.h"

#include "content/scenes/MainMenuCanvas.h"
#include "content/scenes/PausePanel.h"
#include "gameui/SettingsPanel.h"
#include "gameui/UIManager.h"
#include "platform/input/Input.h"

namespace content::scenes {

void BackNavigation::OnFrame() {
  if (bp::Input::BackPressed()) GoBack();
}

bool BackNavigation::GoBack() {
  if (auto* panel = settings.Get(); panel && panel->IsOpen()) {
    panel->Close();
    return true;
  }
  if (auto* paused = pause.Get(); paused && paused->IsOpen()) {
    paused->Resume();
    return true;
  }
  const auto* ui = UIManager::Instance();
  const bool inPartyHouse =
      ui && ui->uiGroupController.ActiveGroup() == UIGroupController::Group::PartyHouse;
  if (auto* home = menu.Get(); home && inPartyHouse) {
    home->ShowPartyHouse(false);
    return true;
  }
  // Open's own answer is passed on, so a pause it turns down counts as nothing to go back from.
  if (auto* paused = pause.Get()) return paused->Open();
  return false;
}

}  // namespace content::scenes
