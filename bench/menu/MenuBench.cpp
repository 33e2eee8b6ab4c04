// A frame of the main menu as a player sees it in the 540 x 1170 window (the characters
// round the bottle, the menu's buttons, the progress bar), drawn offscreen, at each text
// size. `bench_menu --screenshots=DIR` writes the menu, the settings screen at 100, 125 and
// 150 %, the menu in the colour-safe palette and the pause panel over a round as PNGs into
// DIR instead of measuring.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/BenchMain.h"
#include "../support/DrawnGame.h"
#include "../support/OffscreenRun.h"
#include "content/scenes/PausePanel.h"
#include "gameui/RateUsPopup.h"
#include "gameui/SettingsController.h"
#include "gameui/SettingsPanel.h"

namespace bp::bench {
namespace {

constexpr PixelSize kWindow{540, 1170};
// Seven games won: the progress bar's second page, a minigame icon among the slots.
constexpr int kSevenWon = 7;

// The menu faded in, its progress bar shown, the rating prompt answered.
struct DrawnMenu : DrawnGame {
  bool Start(std::string& error) {
    RoundGameOptions options;
    options.gamesWon = kSevenWon;
    if (!DrawnGame::Start(options, kWindow, error)) return false;
    GameDataX::Set(SettingsKeys::ShootingMode, 2);
    // Seven games won bring the rating prompt; a player would answer it first.
    if (auto* prompt = FindFirst<RateUsPopup>()) prompt->OnClickNo();
    for (int frame = 0; frame < 90; ++frame) game->Step();
    return true;
  }
  bool Shoot(const std::filesystem::path& path) {
    service->RequestScreenshot(path.string());
    game->Step();
    return service->LastScreenshotWritten();
  }
  ~DrawnMenu() { SettingsController::SetTextSize(100); }
};

void BM_MenuFrame(benchmark::State& state) {
  DrawnMenu menu;
  std::string error;
  if (!menu.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SettingsController::SetTextSize(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    menu.game->Step();
    glFinish();
  }
  state.counters["draw_calls"] = menu.service->LastStats().drawCalls;
}
BENCHMARK(BM_MenuFrame)
    ->ArgName("text_percent")
    ->Arg(100)
    ->Arg(150)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int WriteScreenshots(const std::string& folder) {
  DrawnMenu menu;
  std::string error;
  if (!menu.Start(error)) return StartFailed(error);
  const std::filesystem::path dir(folder);
  bool written = menu.Shoot(dir / "menu.png");
  auto* settings = FindFirst<SettingsPanel>(true);
  if (!settings) return 1;
  settings->Open();
  for (const int percent : SettingsController::kTextSizes) {
    settings->OnClickTextSize(percent);
    for (int frame = 0; frame < 10; ++frame) menu.game->Step();
    written = menu.Shoot(dir / ("settings-" + std::to_string(percent) + ".png")) && written;
  }
  settings->OnClickTextSize(100);
  settings->OnClickColourSafe();
  settings->Close();
  for (int frame = 0; frame < 30; ++frame) menu.game->Step();
  written = menu.Shoot(dir / "menu-colour-safe.png") && written;
  settings->OnClickColourSafe();
  menu.game->StartRunningRound();
  for (int frame = 0; frame < 60; ++frame) menu.game->Step();
  auto* pause = FindFirst<content::scenes::PausePanel>();
  if (!pause || !pause->Open()) return 1;
  for (int frame = 0; frame < 10; ++frame) menu.game->Step();
  written = menu.Shoot(dir / "pause.png") && written;
  return written ? 0 : 1;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(argc, argv, bp::bench::WriteScreenshots,
                                              "--screenshots=");
}
