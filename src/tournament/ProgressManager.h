#pragma once
// The level-end rewards, one per tournament number: the money and the outfit progress a
// won tournament hands out. Beyond the table, a fixed amount of money.

#include <vector>

#include "core/ComponentSingleton.h"

struct LevelEndReward {
  int outfit = -1;  // catalogue index of the outfit progressed, or -1 for none
  float outfitProgressionPercentage = 0.0f;
  int moneyAmount = 0;
};

class IUnlockable;
class Weapon;

class ProgressManager final : public Core::Utils::tamsel::ComponentSingleton<ProgressManager> {
 public:
  // Money of a tournament past the table, and of a level end past its last entry but one.
  static constexpr int kMoneyPastTable = 200;
  static constexpr int kMoneyPastLevelEnds = 500;

  // The reward of tournament `index` (the prize shown on the minigame poster).
  LevelEndReward GetReward(int index) const;
  // The reward of the tournament just won when `isLevelEnd`, else of the one under way.
  LevelEndReward GetReward(bool isLevelEnd) const;
  // The weapon offered for a trial before the spin, or null.
  const Weapon* GetRewardedWeaponPreRound() const;

  // Hands out a won tournament's rewards: the outfit fill for its panel, the first win's
  // money, the next two locked weapons to the weapon popup and that popup's layout.
  void ApplyReward(const LevelEndReward& reward);
  static void HandleReward(const IUnlockable& collectable);
  // Adds the reward's money and the tournament's headshot bonus to the balance.
  static void PayLevelMoneyBonus(const LevelEndReward& reward);

  // The outfit fill the last ApplyReward added, in percent; the outfit popup reads it.
  float clothRewardAddedPercentage = 0.0f;

  std::vector<LevelEndReward> rewards;
};
