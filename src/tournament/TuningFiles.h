#pragma once
// Reads the tuning data of the tournament: the five difficulty tiers
// (assets/data/difficulties.json) and the level-end rewards (assets/data/rewards.json). A
// bad entry throws content::DataError naming the file, the entry and the field.

#include <vector>

#include "characters/Difficulty.h"
#include "core/DataFile.h"
#include "tournament/ProgressManager.h"

// Exactly five tiers, beginner to legendary, by those names.
std::vector<Difficulty> LoadDifficulties(const content::DataFile& file);
std::vector<LevelEndReward> LoadRewards(const content::DataFile& file);
