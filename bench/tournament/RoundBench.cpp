// What a round costs headless: one reload of Main (unload, build, first frame) and one
// frame of a round with ten characters running. The game's own scenes, in-memory store.

#include <benchmark/benchmark.h>

#include <string>

#include "../support/RoundGame.h"
#include "platform/ui/UiService.h"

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
  // uidraw:0 is a headless run between screenshots, where nothing is drawn; uidraw:1 adds
  // the UI draw list a drawn frame builds.
  bp::ui::Ui().SetDrawListWanted(state.range(0) != 0);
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
BENCHMARK(BM_RoundFrameTenCharacters)
    ->ArgName("uidraw")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
