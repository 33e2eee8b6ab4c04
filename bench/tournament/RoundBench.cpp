// What a round costs headless: one reload of Main (unload, build, first frame) and one
// frame of a round with ten characters running. The game's own scenes, in-memory store.

#include <benchmark/benchmark.h>

#include <string>

#include "../support/RoundGame.h"

namespace {

using Game = bp::bench::RoundGame;

void BM_MainReload(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    if (!game.ReloadMain()) state.SkipWithError("Main was not rebuilt in one frame");
  }
}
BENCHMARK(BM_MainReload)->Unit(benchmark::kMillisecond);

void BM_RoundFrameTenCharacters(benchmark::State& state) {
  Game game;
  game.StartRunningRound();
  for (auto _ : state) {
    game.Step();
    if (game.RoundGoesOn()) continue;
    state.PauseTiming();
    if (!game.ReloadMain()) state.SkipWithError("Main was not rebuilt in one frame");
    game.StartRunningRound();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(LevelDataManager::characterCount) + " characters");
}
BENCHMARK(BM_RoundFrameTenCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
