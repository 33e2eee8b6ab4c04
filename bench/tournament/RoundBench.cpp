// What a round costs headless: one reload of Main (unload, build, first frame), one frame
// of a round with ten characters running, and one frame of a round an AI shoots, its
// bullets in flight. The game's own scenes, in-memory store.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "characters/ScriptedBullet.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/HomeScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/input/Input.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"
#include "tournament/BottleSpinner.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

namespace {

using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;

constexpr double kFrame = 1.0 / 60.0;
// Enough tournaments won for the full field of ten.
constexpr int kTenCharacterGamesWon = 55;
constexpr std::size_t kPlannedMisses = 200;
constexpr std::int64_t kBulletSampleFrames = 64;

const content::scenes::GameData& Data() {
  static const content::scenes::GameData data = content::scenes::LoadGameData();
  return data;
}

class Game {
 public:
  Game() : engine_(bp::EngineConfig{std::make_shared<bp::ManualClock>(), 11}) {
    GameDataX::SetStore(&store_);
    GameDataX::Statistics::SetGamesWon(kTenCharacterGamesWon);
    GameDataX::Statistics::SetRoundsPlayed(1);
    TournamentController::ResetStatics();
    LevelDataManager::ResetStatics();
    content::scenes::GameSceneOptions options;
    options.data = Data();
    content::scenes::RegisterGameScenes(engine_.Scenes(), std::move(options));
    engine_.Scenes().LoadSceneAsync("Boot");
    StepUntil([] { return bp::FindFirst<content::scenes::HomeScreen>() != nullptr; });
    Step();
  }
  ~Game() {
    engine_.Scenes().UnloadAll();
    TournamentController::ResetStatics();
    GameDataX::SetStore(nullptr);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Step() { engine_.Run(1, kFrame); }
  void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 * 120 && !done(); ++frame) Step();
  }
  // False when the frame did not bring a fresh round scene.
  bool ReloadMain() {
    const void* before = bp::FindFirst<TournamentController>();
    engine_.Scenes().UnloadSceneAsync("Main");
    engine_.Scenes().LoadSceneAsync("Main");
    Step();
    const void* after = bp::FindFirst<TournamentController>();
    return after && after != before;
  }
  // Plays until the runners are on the course.
  void StartRunningRound() {
    if (TournamentController::Round == 0) bp::FindFirst<content::scenes::HomeScreen>()->Play();
    StepUntil([] {
      const auto* spinner = bp::FindFirst<BottleSpinner>();
      return !spinner || spinner->readyToSpin;
    });
    if (bp::FindFirst<BottleSpinner>()) {
      bp::Input::Script().Tap(bp::Input::Script().NextFrame(), {10.0f, 10.0f});
    }
    StepUntil([] {
      const auto* minigames = MinigameManager::Instance();
      return minigames && minigames->currentState != GameState::BottleSpin;
    });
  }
  // Plays until a round an AI shoots, and gives its shooter a long plan of misses at the
  // main player: bullets keep flying while he runs. False when no AI came to shoot.
  bool StartShootersRound() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      StartRunningRound();
      if (MinigameManager::Instance()->currentState == GameState::Running) break;
      if (!ReloadMain()) return false;
    }
    AIPlayer* shooter = TournamentController::CurrentShooterAI.Get();
    if (!shooter) return false;
    StepUntil([&] { return shooter->shootRoutine.IsRunning(); });
    auto* main = bp::FindFirst<MainPlayer>();
    shooter->shootingData.assign(kPlannedMisses, bp::Vec3(1.0f, 0.0f, 0.0f));
    shooter->targetData.assign(kPlannedMisses, bp::Ref<BasePlayer>(main));
    // Until the first bullets are on their way.
    StepUntil([] { return !bp::FindAll<ScriptedBullet>().empty(); });
    return true;
  }
  bool RoundGoesOn() const {
    const auto* controller = bp::FindFirst<TournamentController>();
    return controller && controller->IsGameContinuing &&
           MinigameManager::Instance()->currentState != GameState::BottleSpin;
  }

 private:
  bp::MemorySettingsStore store_;
  bp::Engine engine_;
};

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
      bullets += bp::FindAll<ScriptedBullet>().size();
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

}  // namespace

BENCHMARK_MAIN();
