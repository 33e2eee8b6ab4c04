// What the head-up display costs in a frame of the main player's shooting turn: the UI
// laid out and turned into a draw list, with the ammunition row, the combo counter, the
// headshot banner, the money pill and the drag hint on screen. The game's own scenes at
// 540 x 1170, system fonts; the game's step between frames is not timed.

#include <benchmark/benchmark.h>

#include <memory>

#include "../support/RoundGame.h"
#include "core/EventBroker.h"
#include "gameui/UIManager.h"
#include "mechanics/ShotEvents.h"
#include "platform/ui/SdfTextLayouter.h"
#include "platform/ui/UiService.h"

namespace {

using Game = bp::bench::RoundGame;
using Group = UIGroupController::Group;

bp::bench::RoundGameOptions ShootingTurn() {
  bp::bench::RoundGameOptions options;
  options.mainPlayerShoots = true;
  options.services = [](bp::Engine&) {
    bp::ui::Ui().SetScreen({540, 1170});
    // The step between frames must not lay the UI out for the timed part.
    bp::ui::Ui().SetDrawListWanted(false);
    bp::ui::Ui().SetTextLayouter(std::make_shared<bp::ui::SdfTextLayouter>());
  };
  return options;
}

bool ShootingScreenUp() {
  const auto* ui = UIManager::Instance();
  return ui && ui->uiGroupController.ActiveGroup() == Group::Shooting;
}

// Plays to the main player's firing spot and fills the HUD as a good turn would.
bool StartShootingTurn(Game& game) {
  // Every round, not only the first: the runners reach the finish while he aims.
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  game.StartRunningRound();
  game.StepUntil([] { return ShootingScreenUp() || !UIManager::Instance(); });
  if (!ShootingScreenUp()) return false;
  auto* ui = UIManager::Instance();
  Core::Events::EventBroker::Publish(MainGame::Shots::AmmoChanged{7, false});
  ui->SetCombo(3);
  ui->ShowSpecialShot(0);
  for (int i = 0; i < 12; ++i) game.Step();
  return true;
}

// A frame as the game draws it: the scene moves (tweens, the hint's finger), then the UI.
void BM_HudShootingFrame(benchmark::State& state) {
  Game game(ShootingTurn());
  if (!StartShootingTurn(game)) state.SkipWithError("the shooting screen did not come up");
  std::size_t quads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Step();
    if (!game.RoundGoesOn() || !ShootingScreenUp()) {
      if (!game.AwaitNextRound() || !StartShootingTurn(game)) {
        state.SkipWithError("no next shooting turn");
        break;
      }
    }
    state.ResumeTiming();
    quads = bp::ui::Ui().BuildDrawList().quads.size();
  }
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["nodes"] = static_cast<double>(bp::ui::Ui().Layout().size());
}
BENCHMARK(BM_HudShootingFrame)->Unit(benchmark::kMicrosecond);

// The same screen when nothing on it moves: the kept layout, the draw list alone.
void BM_HudStillFrame(benchmark::State& state) {
  Game game(ShootingTurn());
  if (!StartShootingTurn(game)) state.SkipWithError("the shooting screen did not come up");
  std::size_t quads = 0;
  for (auto _ : state) quads = bp::ui::Ui().BuildDrawList().quads.size();
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_HudStillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
