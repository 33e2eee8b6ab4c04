#pragma once
// One balancing tournament as the CSV holds it, read from its worker's output: the bot's
// tournament line and its tally line.

#include <optional>
#include <string>
#include <string_view>

#include "autoplay/TournamentTally.h"
#include "balance/BalancePlan.h"

namespace balance {

struct TournamentRecord {
  BalanceJob job;
  std::string skill;
  bool won = false;
  int rounds = 0;
  int kills = 0;
  autoplay::TournamentTally tally;

  int Level() const { return job.gamesWon + 1; }
};

// The record of a worker's whole output; nothing when its lines are missing.
std::optional<TournamentRecord> ReadWorkerOutput(const BalanceJob& job, std::string skill,
                                                 std::string_view output);

// The level of the first round line ("round 1: Mia shoots (level 2001)" is level 2), to
// check that the worker played the level its store was set to.
std::optional<int> LevelPlayed(std::string_view output);

std::string CsvHeader();
std::string CsvLine(const TournamentRecord& record);

}  // namespace balance
