// A menu frame with the party house open, as a player sees it in the default 540 × 1170
// window: the room with every prop and the panel of upgrade buttons, drawn by the GL
// renderer into an offscreen context; and the first opening, which builds the room.
// `bench_partyhouse --screenshot=PATH` writes one such frame instead of measuring.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "../support/BenchMain.h"
#include "../support/OffscreenRun.h"
#include "../support/RoundGame.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderService.h"
#include "tournament/PartyHouseCanvas.h"

namespace bp::bench {
namespace {

constexpr PixelSize kWindow{540, 1170};

// The context comes first so that it outlives the game's GL objects.
struct DrawnMenu {
  std::unique_ptr<OffscreenContext> context;
  RenderService* service = nullptr;
  std::unique_ptr<RoundGame> game;

  bool Start(std::string& error) {
    context = OffscreenContext::Create(GlApi::Desktop, error);
    if (!context) return false;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create({.offscreen = true}, error);
    if (!renderer) return false;
    RoundGameOptions options;
    options.services = [&](Engine& engine) {
      engine.AddService<CameraBrain>();
      service = &engine.AddService<RenderService>(std::move(renderer), kWindow);
    };
    game = std::make_unique<RoundGame>(options);
    return true;
  }
  PartyHouseCanvas* House() const { return FindFirst<PartyHouseCanvas>(true); }
  ~DrawnMenu() { game.reset(); }
};

void BM_MenuFramePartyHouse(benchmark::State& state) {
  DrawnMenu menu;
  std::string error;
  if (!menu.Start(error) || !menu.House()) {
    state.SkipWithError(error.empty() ? "no party house" : error.c_str());
    return;
  }
  menu.House()->Show(true);
  for (int frame = 0; frame < 60; ++frame) menu.game->Step();  // the camera has arrived
  for (auto _ : state) {
    menu.game->Step();
    glFinish();  // count the rasterising, not just the submission
  }
  const RenderStats& stats = menu.service->LastStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_MenuFramePartyHouse)->UseRealTime()->Unit(benchmark::kMillisecond);

// Headless: what building the room costs the frame that opens the party house.
void BM_FirstOpeningBuildsTheRoom(benchmark::State& state) {
  RoundGame game;
  for (auto _ : state) {
    state.PauseTiming();
    if (!game.ReloadMain()) {
      state.SkipWithError("no fresh round scene");
      break;
    }
    auto* house = FindFirst<PartyHouseCanvas>(true);
    state.ResumeTiming();
    house->Show(true);
  }
}
BENCHMARK(BM_FirstOpeningBuildsTheRoom)->Unit(benchmark::kMillisecond);

int WriteScreenshot(const std::string& path) {
  DrawnMenu menu;
  std::string error;
  if (!menu.Start(error)) return StartFailed(error);
  menu.House()->Show(true);
  for (int frame = 0; frame < 60; ++frame) menu.game->Step();
  menu.service->RequestScreenshot(path);
  menu.game->Step();
  return menu.service->LastScreenshotWritten() ? 0 : 1;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(argc, argv, bp::bench::WriteScreenshot);
}
