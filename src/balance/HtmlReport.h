#pragma once
// The balancing report's page: each chart with its numbers in a table beside it, the run's
// facts and the tournaments that failed.

#include <filesystem>
#include <string>
#include <vector>

#include "balance/BalanceSummary.h"

namespace balance {

struct FailedJob {
  BalanceJob job;
  std::string reason;
};

struct RunFacts {
  std::string skill;
  int asked = 0;
  int jobs = 0;
  double wallSeconds = 0.0;
  std::vector<FailedJob> failures;
};

// Writes index.html and its PNG charts into `folder` (made already).
void WriteHtmlReport(const BalanceSummary& summary, const RunFacts& facts,
                     const std::filesystem::path& folder);

}  // namespace balance
