#pragma once
// Runs one worker process per job, a number at a time: each writes its output to a file in
// its own folder, and each end (a clean exit, an exit code, a signal) is handed back with
// the job it belongs to, so that a crashed worker is reported and the run goes on.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balance/BalancePlan.h"

namespace balance {

struct WorkerCommand {
  std::vector<std::string> argv;  // argv[0] is the program's path
  std::filesystem::path folder;   // made before the start; stdout.txt and stderr.txt go here
};

struct WorkerOutcome {
  std::string output;                // what the worker wrote to its standard output
  std::optional<std::string> fault;  // why it failed: "exited with code 3", a signal...
};

using WorkerStart = std::function<WorkerCommand(const BalanceJob&)>;
using WorkerFinish = std::function<void(const BalanceJob&, WorkerOutcome)>;

// Returns once every job has ended. `finish` runs on the calling thread, one job at a time.
void RunWorkers(const std::vector<BalanceJob>& jobs, int parallel, const WorkerStart& start,
                const WorkerFinish& finish);

}  // namespace balance
