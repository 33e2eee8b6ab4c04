// Frame cost of the demo round at the phone's 1080 × 2340, offscreen.
// `bench_render --screenshot=PATH` writes one frame of it instead of measuring.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "DemoScene.h"
#include "platform/engine/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Png.h"
#include "platform/render/RenderService.h"

namespace bp::bench {
namespace {

constexpr PixelSize kPhone{1080, 2340};
constexpr double kFrame = 1.0 / 60.0;

// The context first, so that it outlives the engine's GL objects.
struct DemoRun {
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Engine> engine;
  RenderService* service = nullptr;

  bool Start(int samples, std::string& error) {
    context = OffscreenContext::Create(GlApi::Desktop, error);
    if (!context) return false;
    auto renderer = GlRenderer::Create({.offscreen = true, .samples = samples}, error);
    if (!renderer) return false;
    engine = std::make_unique<Engine>(EngineConfig{std::make_shared<ManualClock>(), 7});
    service = &engine->AddService<RenderService>(std::move(renderer), kPhone);
    BuildDemoScene(engine->Scenes().CreateScene("Demo"));
    engine->Run(60, kFrame);  // trails and confetti fill in
    return true;
  }
  ~DemoRun() { engine.reset(); }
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
  if (!run.Start(4, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  run.service->RequestScreenshot(path);
  run.engine->Step(kFrame);
  return run.service->LastScreenshotWritten() ? 0 : 1;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  constexpr const char* kScreenshot = "--screenshot=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kScreenshot, std::strlen(kScreenshot)) == 0) {
      return bp::bench::WriteScreenshot(argv[i] + std::strlen(kScreenshot));
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
