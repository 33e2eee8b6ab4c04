// What a round costs headless: one reload of Main (unload, build, first frame), one frame
// of a round with ten characters running, and one frame of a round an AI shoots, its
// bullets in flight. The game's own scenes, in-memory store.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "../support/RoundGame.h"
#include "content/weapons/ShotEffects.h"
#include "mechanics/Projectile.h"
#include "mechanics/Rifle.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiService.h"

namespace {

using Game = bp::bench::RoundGame;

constexpr std::int64_t kBulletSampleFrames = 64;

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

void BM_ShooterRoundFrameTenCharacters(benchmark::State& state) {
  Game game;
  if (!game.StartShootersRound()) state.SkipWithError("no AI came to shoot");
  std::size_t bullets = 0;
  std::int64_t frames = 0;
  std::int64_t samples = 0;
  for (auto _ : state) {
    game.Step();
    // Counted now and then, untimed: a search of the scenes costs more than the bullets.
    if (++frames % kBulletSampleFrames == 0) {
      state.PauseTiming();
      bullets += bp::FindAll<Projectile>().size();
      ++samples;
      state.ResumeTiming();
    }
    if (game.RoundGoesOn()) continue;
    state.PauseTiming();
    if (!game.ReloadMain() || !game.StartShootersRound()) state.SkipWithError("no next round");
    state.ResumeTiming();
  }
  state.SetLabel(
      std::to_string(LevelDataManager::characterCount) + " characters, " +
      std::to_string(samples ? static_cast<double>(bullets) / static_cast<double>(samples) : 0.0) +
      " bullets in flight on average");
}
BENCHMARK(BM_ShooterRoundFrameTenCharacters)->Unit(benchmark::kMicrosecond);

// Keeps `count` bullets in the air over the course, each flying on its own line so that
// none meets another: a rifle moved to a new spot of a grid for each shot.
class BulletCloud {
 public:
  explicit BulletCloud(std::size_t count) : count_(count) {
    bp::GameObject& gun =
        bp::FindFirst<TournamentController>()->Owner().GetScene().CreateObject("Cloud");
    rifle_ = &gun.AddComponent<Rifle>();
    rifle_->projectile = content::BuildBullet;
  }
  void TopUp() {
    while (bp::FindAll<Projectile>().size() < count_) {
      const int slot = next_++ % 400;
      rifle_->GetTransform().SetPositionAndRotation(
          {static_cast<float>(slot % 20) * 0.6f - 6.0f, 3.0f + static_cast<float>(slot / 20) * 0.4f,
           2.0f},
          bp::Euler(-20.0f, 0.0f, 0.0f));
      rifle_->Shoot(false, Rifle::kDefaultForce, false);
    }
  }
  std::size_t InFlight() const { return bp::FindAll<Projectile>().size(); }

 private:
  std::size_t count_;
  Rifle* rifle_ = nullptr;
  int next_ = 0;
};

void BM_ShootingFrameHundredBullets(benchmark::State& state) {
  Game game;
  game.StartRunningRound();
  BulletCloud cloud(100);
  cloud.TopUp();
  for (auto _ : state) {
    game.Step();
    state.PauseTiming();
    if (!game.RoundGoesOn()) {
      if (!game.ReloadMain()) state.SkipWithError("Main was not rebuilt in one frame");
      game.StartRunningRound();
      cloud = BulletCloud(100);
    }
    cloud.TopUp();
    state.ResumeTiming();
  }
  state.counters["bullets"] = static_cast<double>(cloud.InFlight());
  state.SetLabel(std::to_string(LevelDataManager::characterCount) + " characters");
}
BENCHMARK(BM_ShootingFrameHundredBullets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
