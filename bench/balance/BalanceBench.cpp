// A balancing run of 150 tournaments with one worker per core: tournaments a second, and the
// minutes that 10,000 would take at that rate (the aim is 3 on 15 cores).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "balance/BalanceRun.h"

namespace {

constexpr int kTournaments = 150;

void BM_BalanceRun(benchmark::State& state) {
  char pattern[] = "/tmp/bench-balance-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  balance::BalanceSettings settings;
  settings.tournaments = kTournaments;
  settings.program = BOTTLE_PARTY_BINARY;
  settings.out = folder / "report";
  FILE* quiet = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    if (balance::RunBalance(settings, quiet) != 0) state.SkipWithError("the balancing run failed");
  }
  std::fclose(quiet);
  std::filesystem::remove_all(folder);
  state.counters["tournaments/s"] =
      benchmark::Counter(kTournaments, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["cores"] = static_cast<double>(sysconf(_SC_NPROCESSORS_ONLN));
}

}  // namespace

BENCHMARK(BM_BalanceRun)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
