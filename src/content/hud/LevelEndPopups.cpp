#include "content/hud/LevelEndPopups.h"

#include "core/Provided.h"
#include "gameui/MinigameInPlay.h"
#include "gameui/UIManager.h"
#include "mechanics/HeadshotDisplayer.h"
#include "platform/engine/Log.h"
#include "progress/GameDataX.h"
#include "tournament/GameManager.h"
#include "tournament/TournamentController.h"
#include "tournament/WeaponRewardPopup.h"

namespace content::hud {

void LevelEndPopups::OnCreate() {
  ComponentSingleton::OnCreate();
  Core::Provided<LevelEndFlow>::BySingleton<LevelEndPopups>();
}

bool LevelEndPopups::IsTournamentWon() const {
  return TournamentController::isWon;
}

bool LevelEndPopups::ApplyLevelReward() {
  auto* progress = ProgressManager::Instance();
  if (!progress) return false;
  reward = progress->GetReward(true);
  progress->ApplyReward(reward);
  return true;
}

float LevelEndPopups::ClothRewardAddedPercentage() const {
  const auto* progress = ProgressManager::Instance();
  return progress ? progress->clothRewardAddedPercentage : 0.0f;
}

void LevelEndPopups::Present(UIGroupController::Group group, bool withMoneyAnimation) {
  // The coins would fly into the counter; without them the money goes in at once.
  if (withMoneyAnimation) {
    ProgressManager::PayLevelMoneyBonus(reward);
    ShowHeadshotTotals();
  }
  if (group == UIGroupController::Group::WeaponRewardPanel) {
    bp::Log::Info("[LevelEndPopups] {}: shown", ToString(group));
    if (auto* popup = WeaponRewardPopupContoller::Instance()) {
      popup->ShowSkipButtonAfter(WeaponRewardPopupContoller::kSkipDelay);
      return;
    }
  }
  bp::Log::Info("[LevelEndPopups] {}: no panel yet, next", ToString(group));
  if (auto* ui = UIManager::Instance()) ui->ShowNextPopup();
}

void LevelEndPopups::ReloadToMenu() {
  if (auto* game = MainGame::Management::GameManager::Instance()) game->ReloadScene(0.0f, true);
}

void LevelEndPopups::ShowHeadshotTotals() {
  auto* display = HeadshotDisplayer::Instance();
  if (!display) return;
  const auto* minigames = Core::Provided<MinigameInPlay>::Get();
  display->UpdateValues(
      static_cast<float>(TournamentController::headshotCount),
      static_cast<float>(TournamentController::headshotBonusGainedDuringLevel),
      minigames ? minigames->MinigameBeingPlayed() : MainGame::Management::MinigameType::Shooting);
}

}  // namespace content::hud
