// What a round costs headless: one reload of Main (unload, build, first frame), one frame
// of a round with ten characters running, one frame of a round an AI shoots, its bullets
// in flight, and one frame of a football round with a ball in flight. The game's own
// scenes, in-memory store.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "../support/RoundGame.h"
#include "content/weapons/ShotEffects.h"
#include "mechanics/Ball.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/Projectile.h"
#include "mechanics/Rifle.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"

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
    if (!game.AwaitNextRound()) {
      state.SkipWithError("no next round");
      break;
    }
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
    if (!game.AwaitNextRound() || !game.StartShootersRound()) {
      state.SkipWithError("no next round");
      break;
    }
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
      if (!game.AwaitNextRound()) {
        state.SkipWithError("no next round");
        break;
      }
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

// The first football level of the cycle; minigame levels field all ten characters.
constexpr int kFootballGamesWon = 8;

// Keeps a ball in flight down the course in the main player's ball rounds: whenever the
// last kick has come down lifeless, the waiting ball is kicked and the next one brought,
// as his kicking does.
class Kicker {
 public:
  // Degrees the kick is tilted up: a lob that comes down among the runners.
  static constexpr float kPitch = -6.0f;

  void KeepABallFlying() {
    const Ball* last = kicked_.Get();
    if (last && last->canKill) return;
    auto* spawner = bp::FindFirst<PrankToolSpawner>();
    bp::GameObject* tool = PrankToolSpawner::tool.Get();
    Ball* ball = tool ? tool->GetComponentInChildren<Ball>() : nullptr;
    if (!spawner || !ball || ball->IsLaunched()) return;
    bp::Transform& aim = ball->GetTransform();
    aim.SetEulerAnglesWorld({kPitch, aim.EulerAnglesWorld().y, 0.0f});
    ball->Shoot(1.0f);
    kicked_ = ball;
    ++kicks_;
    spawner->GetNewBall();
  }
  int Kicks() const { return kicks_; }

 private:
  bp::Ref<Ball> kicked_;
  int kicks_ = 0;
};

// The next round a ball round of the main player's again, whatever the last one decided.
void KeepThePlayersBallRounds() {
  GameDataX::Statistics::SetGamesWon(kFootballGamesWon);
  GameDataX::Constants::SetOverrideSpinToShoot(true);
}

void BM_BallRoundFrameTenCharacters(benchmark::State& state) {
  bp::bench::RoundGameOptions round;
  round.gamesWon = kFootballGamesWon;
  round.mainPlayerShoots = true;
  Game game(round);
  game.StartRunningRound();
  Kicker kicker;
  std::size_t balls = 0;
  std::int64_t frames = 0;
  std::int64_t samples = 0;
  for (auto _ : state) {
    game.Step();
    state.PauseTiming();
    kicker.KeepABallFlying();
    // Sampled now and then: a search of the scenes costs more than the balls.
    if (++frames % kBulletSampleFrames == 0) {
      balls += bp::FindAll<Ball>().size();
      ++samples;
    }
    if (!game.RoundGoesOn()) {
      KeepThePlayersBallRounds();
      if (!game.AwaitNextRound()) {
        state.SkipWithError("no next round");
        break;
      }
      game.StartRunningRound();
    }
    state.ResumeTiming();
  }
  state.counters["kicks"] = kicker.Kicks();
  state.SetLabel(
      std::to_string(LevelDataManager::characterCount) + " characters, " +
      std::to_string(samples ? static_cast<double>(balls) / static_cast<double>(samples) : 0.0) +
      " balls in the scene on average");
}
BENCHMARK(BM_BallRoundFrameTenCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
