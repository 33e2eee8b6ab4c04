#pragma once
// Reads the tuning data of the tournament: the five difficulty tiers
// (assets/data/difficulties.json), the level-end rewards (assets/data/rewards.json) and the
// two power-ups (assets/data/powerups.json). A bad entry throws content::DataError naming
// the file, the entry and the field.

#include <vector>

#include "characters/Difficulty.h"
#include "characters/PowerUp.h"
#include "core/DataFile.h"
#include "tournament/ProgressManager.h"

// Exactly five tiers, beginner to legendary, by those names.
std::vector<Difficulty> LoadDifficulties(const content::DataFile& file);
std::vector<LevelEndReward> LoadRewards(const content::DataFile& file);

struct PowerUps {
  PowerUp shield;
  PowerUp infiniteAmmo;
};
// One of each effect, each used while "Running" or "Hitting".
PowerUps LoadPowerUps(const content::DataFile& file);
