#pragma once
// `bottle-party --balance N`: plays N tournaments over the levels in worker processes of the
// game itself, each from a store set to its level, and writes the CSV and the report.

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "autoplay/BotSkill.h"
#include "balance/BalancePlan.h"

namespace balance {

struct BalanceSettings {
  int tournaments = 0;
  int jobs = 0;                   // 0: one per core
  std::filesystem::path out;      // empty: balance-report
  std::filesystem::path program;  // the game the workers run
  autoplay::BotSkill skill = autoplay::BotSkill::Expert;
  std::uint64_t firstSeed = 1;
  int levels = kLevelsPlayed;
};

// The exit code: 0 once a report is written from at least one tournament. Progress and
// failures go to `terminal`. A bad weapons file throws content::DataError.
int RunBalance(const BalanceSettings& settings, std::FILE* terminal);

}  // namespace balance
