#include "tournament/ProgressManager.h"

#include <algorithm>

#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "progress/WeaponContainer.h"
#include "tournament/TournamentController.h"
#include "tournament/WeaponRewardPopup.h"

namespace {

// Outfit progress comes from the fifth win, or at once in the hybrid shooting mode.
constexpr int kOutfitsAfterGamesWon = 3;
// The first wins show one card whatever is left.
constexpr int kSingleCardGamesWon = 2;

}  // namespace

LevelEndReward ProgressManager::GetReward(int index) const {
  if (index >= 0 && index < static_cast<int>(rewards.size())) {
    return rewards[static_cast<std::size_t>(index)];
  }
  return {.moneyAmount = kMoneyPastTable};
}

LevelEndReward ProgressManager::GetReward(bool isLevelEnd) const {
  // A level end comes after its win is counted, so 3 wins mean entry 2.
  const int tournament = GameDataX::Statistics::GamesWon() - (isLevelEnd ? 1 : 0);
  // The table's last entry is never a level end's.
  if (tournament < static_cast<int>(rewards.size()) - 1) {
    // The lower bound covers a level end with no wins, which gives -1.
    return rewards[static_cast<std::size_t>(std::max(0, tournament))];
  }
  return {.moneyAmount = kMoneyPastLevelEnds};
}

const Weapon* ProgressManager::GetRewardedWeaponPreRound() const {
  const auto* weapons = WeaponContainer::Instance();
  return weapons ? weapons->GetCurrentTryableWeapon() : nullptr;
}

void ProgressManager::ApplyReward(const LevelEndReward& reward) {
  const int gamesWon = GameDataX::Statistics::GamesWon();
  clothRewardAddedPercentage = 0.0f;
  if (reward.outfit >= 0 && (gamesWon > kOutfitsAfterGamesWon ||
                             RemoteConfig::ShootingMode() == RemoteConfig::kHybridShooting)) {
    clothRewardAddedPercentage = reward.outfitProgressionPercentage;
  }
  if (gamesWon == 1) PayLevelMoneyBonus(reward);
  // Flags past a short catalogue name the starting weapon, which is owned and so not
  // offered: only the locked ones count for the layout.
  int offered = 0;
  for (const Weapon* weapon : GameDataX::WeaponProgress::NextTwoWeaponsToUnlock()) {
    if (!GameDataX::WeaponProgress::IsWeaponUnlocked(*weapon)) ++offered;
    HandleReward(*weapon);
  }
  auto* popup = WeaponRewardPopupContoller::Instance();
  // Nothing left to win shows no layout, even on the first wins.
  if (!popup || offered == 0) return;
  if (gamesWon < kSingleCardGamesWon) {
    popup->ShowSingle();
  } else if (offered == 2) {
    popup->ShowMultiple();
  } else {
    popup->ShowSingleWithX3();
  }
}

void ProgressManager::HandleReward(const IUnlockable& collectable) {
  collectable.OnCollected();
}

void ProgressManager::PayLevelMoneyBonus(const LevelEndReward& reward) {
  GameDataX::PlayerData::AddMoney(reward.moneyAmount);
  GameDataX::PlayerData::AddMoney(TournamentController::headshotBonusGainedDuringLevel);
}
