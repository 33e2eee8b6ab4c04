// What the maps cost: building each course, and a frame of it from the follow view at the
// phone's 1080 × 2340, offscreen. `bench_content --screenshots=DIR` writes one PNG of each
// map (and the bottle views of the first) instead of measuring.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "../support/BenchMain.h"
#include "../support/OffscreenRun.h"
#include "content/maps/MapData.h"
#include "content/maps/MapPreview.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/render/RenderService.h"

namespace content::bench {
namespace {

constexpr bp::PixelSize kPhone{1080, 2340};
constexpr double kFrame = 1.0 / 60.0;

// The maps are loaded on the first call and kept until the program ends, so references into the
// catalogue stay valid. The benchmarks reach it before their timed loops, which keeps LoadMaps out
// of the figures.
const MapCatalog& Catalog() {
  static const MapCatalog catalog = LoadMaps();
  return catalog;
}

// at() throws for an index past the last map; a negative one turns into a huge unsigned value and
// throws as well.
const Map& MapAt(std::int64_t index) {
  return Catalog().maps.at(static_cast<std::size_t>(index));
}

void BM_BuildMap(benchmark::State& state) {
  const Map& map = MapAt(state.range(0));
  bp::Engine engine(bp::EngineConfig{std::make_shared<bp::ManualClock>(), 7});
  bp::Scene& scene = engine.Scenes().CreateScene("Maps");
  for (auto _ : state) {
    bp::GameObject& root = bp::InstantiateIn(scene, map.objectTemplate);
    benchmark::DoNotOptimize(&root);
    // The timer stops while the copy is removed, so the figure covers instantiation alone and each
    // iteration starts without the previous course.
    state.PauseTiming();
    bp::Destroy(root);
    engine.Step(kFrame);
    state.ResumeTiming();
  }
  state.SetLabel(map.nameInAnalytics);
}
// DenseRange includes both ends, giving runs for maps 0, 1 and 2; the catalogue must hold at least
// three.
BENCHMARK(BM_BuildMap)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The shared offscreen run with a map preview in it, one frame drawn.
bool StartPreview(bp::bench::OffscreenRun& run, const Map& map, const MapPreviewOptions& options,
                  std::string& error) {
  // Start comes first because the service and engine used below belong to the run. On failure the
  // caller gets the reason in error and must not touch either.
  if (!run.Start(kPhone, 4, error)) return false;
  ApplyMapSky(run.service->Settings(), map.palette);
  BuildMapPreview(run.engine->Scenes().CreateScene("Preview"), map, options);
  // Drawing one frame here keeps first-frame work out of BM_MapFrame's loop.
  run.engine->Step(kFrame);
  return true;
}

void BM_MapFrame(benchmark::State& state) {
  bp::bench::OffscreenRun run;
  std::string error;
  if (!StartPreview(run, MapAt(state.range(0)), {.characters = 10}, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    run.engine->Step(kFrame);
    glFinish();  // count the rasterising, not just the submission
  }
  // These counters describe the last frame drawn, not an average over the run.
  const bp::RenderStats& stats = run.service->LastStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["batches"] = stats.batches;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.SetLabel(MapAt(state.range(0)).nameInAnalytics);
}
// Wall-clock time is reported because glFinish may spend its time waiting for the GPU, which CPU
// time would miss.
BENCHMARK(BM_MapFrame)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

bool WriteScreenshot(const Map& map, const MapPreviewOptions& options,
                     const std::filesystem::path& path) {
  bp::bench::OffscreenRun run;
  std::string error;
  if (!StartPreview(run, map, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  // The request has to precede the step, since it is the frame drawn by that step that gets saved;
  // the result is read only afterwards.
  run.service->RequestScreenshot(path.string());
  run.engine->Step(kFrame);
  const bp::RenderStats& stats = run.service->LastStats();
  std::printf("%s: %d draw calls, %d instances\n", path.string().c_str(), stats.drawCalls,
              stats.instances);
  return run.service->LastScreenshotWritten();
}

int WriteScreenshots(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  bool written = true;
  for (const Map& map : Catalog().maps) {
    // The &= operator does not short-circuit, so one failed picture still lets the rest be
    // written, while the exit code at the end becomes 1.
    written &= WriteScreenshot(map, {.characters = 7}, folder / (map.nameInAnalytics + ".png"));
  }
  // front() requires a catalogue that is not empty.
  const Map& first = Catalog().maps.front();
  written &= WriteScreenshot(first, {.characters = 5, .view = camera_anchor::kBottleSpinning},
                             folder / "bottle_spinning.png");
  written &= WriteScreenshot(
      first, {.characters = 10, .view = camera_anchor::kBottleSpinningSpecialLevelTopDown},
      folder / "bottle_top_down.png");
  return written ? 0 : 1;
}

}  // namespace
}  // namespace content::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(
      argc, argv,
      [](const std::string& folder) { return content::bench::WriteScreenshots(folder); },
      "--screenshots=");
}
