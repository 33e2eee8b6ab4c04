#pragma once
// Which tournaments a balancing run plays: N of them dealt in turn over a range of
// tournament numbers, each from a store set to that number and with its own seed. The
// level kinds follow from the tournament numbers, as they do for a player.

#include <cstdint>
#include <vector>

namespace balance {

struct BalanceJob {
  int index = 0;     // position in the plan, for the CSV's order
  int gamesWon = 0;  // tournaments won before this one: the level played is gamesWon + 1
  std::uint64_t seed = 0;
};

// Tournament numbers 1 to this are played (levels 1 to 30: a few weeks of a player).
inline constexpr int kLevelsPlayed = 30;

std::vector<BalanceJob> PlanJobs(int tournaments, int levels, std::uint64_t firstSeed);

}  // namespace balance
