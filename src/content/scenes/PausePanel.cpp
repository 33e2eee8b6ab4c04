/*
 * Stops a round and sets it going again. Open checks RoundInPlay, halts time and sound and hides
 * the name tags; Unpause reverses that for Resume, for quitting and for destruction. The open flag
 * makes a repeated call on either side do nothing, and hiddenNames carries the tags from one side
 * to the other.
 */
#include "content/scenes/PausePanel.h"

#include "characters/BasePlayer.h"
#include "core/DependencyHolder.h"
#include "core/SceneLoader.h"
#include "gameui/SettingsController.h"
#include "gameui/SettingsPanel.h"
#include "gameui/UIManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "tournament/GameManager.h"
#include "tournament/TournamentController.h"

namespace content::scenes {

using Group = UIGroupController::Group;

// A missing holder, controller or UI counts as no round, as does round 0, so Open simply refuses.
bool PausePanel::RoundInPlay() {
  const auto* holder = DependencyHolder::Instance();
  const auto* controller = holder ? holder->TournamentController() : nullptr;
  const auto* ui = UIManager::Instance();
  if (!controller || !ui || TournamentController::Round == 0 || !controller->IsGameContinuing)
    return false;
  // None: the rifle's turn before the scope comes up.
  const Group group = ui->uiGroupController.ActiveGroup();
  return group == Group::None || group == Group::Bottle || group == Group::Shooting ||
         group == Group::Football || group == Group::Running;
}

bool PausePanel::Open() {
  if (open || !RoundInPlay()) return false;
  open = true;
  bp::Time::SetPaused(true);
  bp::AudioListener::SetPaused(true);
  HideNames();
  if (auto* shown = panel.Get()) shown->SetActive(true);
  bp::Log::Info("[PausePanel] paused");
  return true;
}

// Leaves the panels as they are; closing them is up to Resume.
void PausePanel::Unpause() {
  if (!open) return;
  open = false;
  openedByFocusLoss = false;
  bp::Time::SetPaused(false);
  ShowHiddenNames();
  // Sound comes back only if the player has it on.
  SettingsController::SetSoundsEnabled(SettingsController::SoundsOn());
}

void PausePanel::HideNames() {
  hiddenNames.clear();
  for (BasePlayer* player : bp::FindAll<BasePlayer>()) {
    // Tags that were hidden already are not recorded, so the end of the pause does not reveal
    // them.
    if (!player->NameVisible()) continue;
    player->SetNameVisible(false);
    hiddenNames.emplace_back(player);
  }
}

void PausePanel::ShowHiddenNames() {
  for (const auto& player : hiddenNames) {
    if (auto* live = player.Get()) live->SetNameVisible(true);
  }
  hiddenNames.clear();
}

void PausePanel::Resume() {
  if (!open) return;
  Unpause();
  if (auto* shown = settings.Get()) shown->Close();
  if (auto* shown = panel.Get()) shown->SetActive(false);
  bp::Log::Info("[PausePanel] resumed");
}

void PausePanel::OpenSettings() {
  auto* shown = settings.Get();
  if (!shown || !open) return;
  if (auto* own = panel.Get()) own->SetActive(false);
  shown->Open();
}

void PausePanel::QuitToMenu() {
  if (!open) return;
  // Comes first, so that time runs again even when the check below returns early.
  Resume();
  auto* holder = DependencyHolder::Instance();
  auto* controller = holder ? holder->TournamentController() : nullptr;
  auto* game = holder ? holder->GameManager() : nullptr;
  if (!controller || !game) return;
  // No outcome of this round may count once the player has left it.
  controller->IsGameContinuing = false;
  TournamentController::ResetStatics();
  Core::SceneManagement::ResetTimeScale();
  game->ReloadScene(0.0f, false);
}

void PausePanel::OnApplicationFocus(bool focused) {
  if (!focused) {
    // Open returns false during a pause the player opened, so the flag stays unset and the
    // returning focus does not end that pause.
    if (Open()) openedByFocusLoss = true;
  } else if (openedByFocusLoss) {
    Resume();
  }
}

void PausePanel::OnDestroy() {
  Unpause();
}

}  // namespace content::scenes
