/*
 * Queues the level-end panels on a stack and shows one per ShowNext call, then reloads to the menu
 * once the stack is empty. The first ShowNext after a won tournament fills the stack; without a
 * win it stays empty and the same call goes straight to the menu.
 */
#include "gameui/PopupController.h"

#include "core/Provided.h"
#include "gameui/UIManager.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"

using Group = UIGroupController::Group;

namespace {

bool OffersOutfits() {
  return GameDataX::Statistics::GamesWon() > 3 ||
         RemoteConfig::ShootingMode() != RemoteConfig::kHybridShooting;
}

}  // namespace

void PopupController::InitializePopups() {
  auto* flow = Core::Provided<LevelEndFlow>::Get();
  if (!flow || !flow->IsTournamentWon()) return;
  // Set only after the win is confirmed; ShowNext relies on it to avoid granting the reward and
  // filling the stack again.
  isInitialized_ = true;
  if (auto* ui = UIManager::Instance()) ui->UpdateBonusMoney();
  // A stack: what is pushed last shows first.
  if (flow->ApplyLevelReward()) popups_.push(Group::WeaponRewardPanel);
  // Pushed above the weapon panel, so this one shows first. Under hybrid shooting, 3 won games
  // still give the multi-shot panel, while 4 give the clothing panel if the win added any fill.
  if (!OffersOutfits()) {
    popups_.push(Group::MultiShootUnlockPanel);
  } else if (flow->ClothRewardAddedPercentage() > 0.0f) {
    popups_.push(Group::ClothingRewardPanel);
  }
  if (auto* completed = levelCompletedGroup.Get()) {
    FadeCanvasGroup(*completed, true, UIGroupController::kFadeSeconds);
  }
  flow->BindLevelCompleted();
}

void PopupController::ShowNext() {
  if (!isInitialized_) InitializePopups();
  auto* flow = Core::Provided<LevelEndFlow>::Get();
  if (!flow) return;
  if (popups_.empty()) {
    flow->ReloadToMenu();
    return;
  }
  current_ = popups_.top();
  popups_.pop();
  groups_.SetActiveGroup(current_);
  const bool moneyAnimation =
      current_ == Group::WeaponRewardPanel && GameDataX::Statistics::GamesWon() > 1;
  flow->Present(current_, moneyAnimation);
}
