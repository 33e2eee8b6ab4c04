/*
 * Serves the popup queue after a won tournament: it works out the level's reward, presents one
 * group at a time and asks UIManager for the next popup when a group has no panel to show.
 * ApplyLevelReward has to run before Present, which reads the outfit percentage stored there. The
 * class registers itself as the provided LevelEndFlow, so callers need only that interface.
 */
#include "content/hud/LevelEndPopups.h"

#include "content/hud/ClothRewardPanel.h"
#include "core/Provided.h"
#include "gameui/MinigameInPlay.h"
#include "gameui/MoneyAnimation.h"
#include "gameui/MultiShootUnlockPanel.h"
#include "gameui/UIManager.h"
#include "mechanics/HeadshotDisplayer.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "tournament/GameManager.h"
#include "tournament/TournamentController.h"

namespace content::hud {

namespace {

constexpr int kOutfitsFromGamesWon = 3;

}  // namespace

void LevelEndPopups::OnCreate() {
  ComponentSingleton::OnCreate();
  Core::Provided<LevelEndFlow>::BySingleton<LevelEndPopups>();
}

bool LevelEndPopups::IsTournamentWon() const {
  return TournamentController::isWon;
}

bool LevelEndPopups::ApplyLevelReward() {
  const auto* progress = ProgressManager::Instance();
  if (!progress) return false;
  reward = progress->GetReward(true);
  const int gamesWon = GameDataX::Statistics::GamesWon();
  // With the limit at 3, outfit progress needs at least 4 games won; in the hybrid shooting mode
  // the count does not matter. A negative outfit brings no progress in either case.
  if (reward.outfit >= 0 && (gamesWon > kOutfitsFromGamesWon ||
                             RemoteConfig::ShootingMode() == RemoteConfig::kHybridShooting)) {
    clothRewardPercentage = reward.outfitProgressionPercentage;
  }
  // Pays out of the stored reward, so it must come after the assignment above.
  if (gamesWon == 1) PayLevelMoneyBonus();
  return true;
}

void LevelEndPopups::Present(UIGroupController::Group group, bool withMoneyAnimation) {
  auto* ui = UIManager::Instance();
  if (withMoneyAnimation) {
    if (ui) ui->PlayMoneyAnimation(false);
    ShowHeadshotTotals();
  }
  // A started cloth reward ends the call here: moving the queue on as well would bring the next
  // popup over it.
  if (StartClothReward(group, clothRewardPercentage)) return;
  if (group == UIGroupController::Group::MultiShootUnlockPanel) {
    if (auto* panel = bp::FindFirst<MultiShootUnlockPanel>()) {
      bp::Log::Info("[LevelEndPopups] {}: shown", ToString(group));
      panel->Show();
      return;
    }
  }
  bp::Log::Info("[LevelEndPopups] {}: no panel yet, next", ToString(group));
  if (!ui) return;
  // The panel's own coins are watched into the counter before the next.
  if (withMoneyAnimation && ui->moneyAnimation) {
    StartRoutine(NextOncePaid());
  } else {
    ui->ShowNextPopup();
  }
}

bp::Routine LevelEndPopups::NextOncePaid() {
  // UIManager is fetched afresh on each check because it may go away during the wait; without it
  // or its coins the wait ends instead of hanging.
  co_await bp::WaitUntil([] {
    const auto* ui = UIManager::Instance();
    const MoneyAnimation* coins = ui ? ui->moneyAnimation.Get() : nullptr;
    return !coins || coins->Remaining() == 0;
  });
  co_await bp::WaitRealSeconds(kPaidHoldSeconds);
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

void LevelEndPopups::PayLevelMoneyBonus() const {
  GameDataX::PlayerData::AddMoney(reward.moneyAmount);
  GameDataX::PlayerData::AddMoney(TournamentController::headshotBonusGainedDuringLevel);
}

}  // namespace content::hud
