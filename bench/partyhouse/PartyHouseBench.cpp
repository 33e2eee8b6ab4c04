// A menu frame with the party house open, as a player sees it in the default 540 × 1170
// window: the room with every prop and the panel of upgrade buttons, drawn by the GL
// renderer into an offscreen context; and the first opening, which builds the room.
// `bench_partyhouse --screenshot=PATH` writes one such frame instead of measuring.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "../support/BenchMain.h"
#include "../support/DrawnGame.h"
#include "../support/OffscreenRun.h"
#include "tournament/PartyHouseCanvas.h"

namespace bp::bench {
namespace {

constexpr PixelSize kWindow{540, 1170};

struct DrawnMenu : DrawnGame {
  bool Start(std::string& error) { return DrawnGame::Start({}, kWindow, error); }
  PartyHouseCanvas* House() const { return FindFirst<PartyHouseCanvas>(true); }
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
    if (!house || house->IsShown() || house->room) {
      state.SkipWithError("the fresh scene's party house is already open");
      break;
    }
    state.ResumeTiming();
    house->Show(true);
  }
  state.counters["room_parts"] = static_cast<double>(
      FindFirst<PartyHouseCanvas>(true)->room->GetTransform().Children().size());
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
