/*
 * Looks up money and outfit rewards by tournament number, with fixed sums outside the table, and
 * passes on the weapon container's trial offer.
 */
#include "tournament/ProgressManager.h"

#include <algorithm>

#include "progress/GameDataX.h"
#include "progress/WeaponContainer.h"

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
