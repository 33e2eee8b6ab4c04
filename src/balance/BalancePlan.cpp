/*
 * Deals tournaments over the levels in turn.
 */
#include "balance/BalancePlan.h"

#include <cassert>

namespace balance {

std::vector<BalanceJob> PlanJobs(int tournaments, int levels, std::uint64_t firstSeed) {
  assert(levels > 0);
  std::vector<BalanceJob> jobs;
  jobs.reserve(static_cast<std::size_t>(tournaments));
  for (int i = 0; i < tournaments; ++i) {
    // With 30 levels, job 31 gets gamesWon 1 and seed firstSeed + 31.
    jobs.push_back({i, i % levels, firstSeed + static_cast<std::uint64_t>(i)});
  }
  return jobs;
}

}  // namespace balance
