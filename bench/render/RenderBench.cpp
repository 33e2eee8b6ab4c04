// Frame cost of the demo round at the phone's 1080 × 2340, offscreen.
// `bench_render --screenshot=PATH` writes one frame of it instead of measuring.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "../support/BenchMain.h"
#include "../support/OffscreenRun.h"
#include "DemoScene.h"
#include "platform/engine/Engine.h"
#include "platform/render/Png.h"
#include "platform/render/RenderService.h"

namespace bp::bench {
namespace {

constexpr PixelSize kPhone{1080, 2340};
constexpr double kFrame = 1.0 / 60.0;

struct DemoRun : OffscreenRun {
  bool Start(int samples, std::string& error) {
    if (!OffscreenRun::Start(kPhone, samples, error)) return false;
    BuildDemoScene(engine->Scenes().CreateScene("Demo"));
    engine->Run(60, kFrame);  // trails and confetti fill in
    return true;
  }
};

void BM_DemoFrame(benchmark::State& state) {
  DemoRun run;
  std::string error;
  if (!run.Start(static_cast<int>(state.range(0)), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    run.engine->Step(kFrame);
    glFinish();  // count the rasterising, not just the submission
  }
  const RenderStats& stats = run.service->LastStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["batches"] = stats.batches;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_DemoFrame)
    ->ArgName("msaa")
    ->Arg(4)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int WriteScreenshot(const std::string& path) {
  DemoRun run;
  std::string error;
  return run.Start(4, error) ? run.Screenshot(path, kFrame) : StartFailed(error);
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(argc, argv, bp::bench::WriteScreenshot);
}
