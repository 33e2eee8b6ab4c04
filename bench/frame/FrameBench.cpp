// A frame of the game as a player sees it in the default 540 × 1170 window: the round's
// ten characters running on the course, drawn by the GL renderer into an offscreen context
// (on a machine without a GPU, Mesa's software renderer, which smooths edges with the post
// pass's edge filter; BP_ANTIALIASING=msaa measures 4× multisampling instead), with the 3D
// scene at the window's size and at half of it, stretched, as a software renderer may draw it.
// `bench_frame --screenshot=PATH` writes one such frame instead of measuring.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "../support/BenchMain.h"
#include "../support/DrawnGame.h"
#include "../support/OffscreenRun.h"

namespace bp::bench {
namespace {

constexpr PixelSize kWindow{540, 1170};
// The last level kind of the cycle is always a shooting level, and this many wins fill
// the field.
constexpr int kTenOnAShootingLevel = 59;

// The budgets hold for every frame, so the run reports its worst one beside the last.
struct FrameTally {
  std::int64_t frames = 0;
  std::int64_t triangles = 0;
  std::int64_t mostTriangles = 0;
  std::int64_t mostShadowTriangles = 0;
  int mostDrawCalls = 0;

  void Add(const RenderStats& stats) {
    ++frames;
    triangles += stats.triangles;
    mostTriangles = std::max(mostTriangles, stats.triangles);
    mostShadowTriangles = std::max(mostShadowTriangles, stats.shadowTriangles);
    mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
  }
  double MeanTriangles() const {
    return frames ? static_cast<double>(triangles) / static_cast<double>(frames) : 0.0;
  }
};

// Ten runners on a shooting level, seen from behind the main player.
struct DrawnRound : DrawnGame {
  bool Start(std::string& error) {
    RoundGameOptions options;
    options.gamesWon = kTenOnAShootingLevel;
    options.mainPlayerShoots = true;  // the view behind the player, down the whole course
    if (!DrawnGame::Start(options, kWindow, error)) return false;
    game->StartRunningRound();
    return true;
  }
};

void BM_WindowFrameTenRunners(benchmark::State& state) {
  DrawnRound round;
  std::string error;
  if (!round.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  round.service->SetSceneScale(static_cast<float>(state.range(0)) / 100.0f);
  FrameTally tally;
  for (auto _ : state) {
    round.game->Step();
    glFinish();  // count the rasterising, not just the submission
    tally.Add(round.service->LastStats());
    if (round.game->RoundGoesOn()) continue;
    state.PauseTiming();
    if (!round.game->AwaitNextRound()) {
      state.SkipWithError("no next round");
      break;
    }
    round.game->StartRunningRound();
    state.ResumeTiming();
  }
  const RenderStats& stats = round.service->LastStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["batches"] = stats.batches;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["triangles_mean"] = tally.MeanTriangles();
  state.counters["triangles_max"] = static_cast<double>(tally.mostTriangles);
  state.counters["shadow_triangles_max"] = static_cast<double>(tally.mostShadowTriangles);
  state.counters["draw_calls_max"] = tally.mostDrawCalls;
  state.SetLabel(std::to_string(LevelDataManager::characterCount) + " characters");
}
BENCHMARK(BM_WindowFrameTenRunners)
    ->ArgName("scene_percent")
    ->Arg(100)
    ->Arg(50)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int WriteScreenshot(const std::string& path) {
  DrawnRound round;
  std::string error;
  if (!round.Start(error)) return StartFailed(error);
  for (int frame = 0; frame < 240; ++frame) round.game->Step();  // runners well on the course
  round.service->RequestScreenshot(path);
  round.game->Step();
  return round.service->LastScreenshotWritten() ? 0 : 1;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(argc, argv, bp::bench::WriteScreenshot);
}
