#pragma once
// The game's own scenes in an engine with an in-memory store, driven frame by frame: the
// menu, a round started with ten characters running, reloads of Main. Benchmarks of a
// round build on it; what draws the frames is theirs to add.

#include <functional>
#include <memory>

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/HomeScreen.h"
#include "gameui/UIManager.h"
#include "mechanics/Projectile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/input/Input.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "progress/GameDataX.h"
#include "tournament/BottleSpinner.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

namespace bp::bench {

using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;

constexpr double kFrame = 1.0 / 60.0;
// Enough tournaments won for the full field of ten.
constexpr int kTenCharacterGamesWon = 55;

inline const content::scenes::GameData& Data() {
  static const content::scenes::GameData data = content::scenes::LoadGameData();
  return data;
}

struct RoundGameOptions {
  // Adds what the engine needs beyond the game, before the scenes load.
  std::function<void(bp::Engine&)> services;
  // Picks the level kind (and the field size with it).
  int gamesWon = kTenCharacterGamesWon;
  // The bottle picks the main player in the first round: the runners are the others.
  bool mainPlayerShoots = false;
};

class RoundGame {
 public:
  explicit RoundGame(const RoundGameOptions& round = {})
      : engine_(bp::EngineConfig{std::make_shared<bp::ManualClock>(), 11}) {
    if (round.services) round.services(engine_);
    GameDataX::SetStore(&store_);
    GameDataX::Statistics::SetGamesWon(round.gamesWon);
    GameDataX::Constants::SetOverrideSpinToShoot(round.mainPlayerShoots);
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
  ~RoundGame() {
    engine_.Scenes().UnloadAll();
    TournamentController::ResetStatics();
    GameDataX::SetStore(nullptr);
  }
  RoundGame(const RoundGame&) = delete;
  RoundGame& operator=(const RoundGame&) = delete;

  void Step() { engine_.Run(1, kFrame); }
  void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 * 120 && !done(); ++frame) Step();
  }
  // False when the frame did not bring a fresh round scene.
  bool ReloadMain() {
    const SceneMark before = Mark();
    engine_.Scenes().UnloadSceneAsync("Main");
    engine_.Scenes().LoadSceneAsync("Main");
    Step();
    return IsFresh(before);
  }
  // Plays on through the game's own reload of Main after a round's end: Main forced to
  // reload while the game's own reload is on its way is not rebuilt. A continue offer after
  // the main player's death is given up. False when no fresh round scene came.
  bool AwaitNextRound() {
    const SceneMark before = Mark();
    StepUntil([&before] {
      GiveUpAnOffer();
      return IsFresh(before);
    });
    return IsFresh(before);
  }
  // Plays until the runners are on the course.
  void StartRunningRound() {
    if (TournamentController::Round == 0) PressPlayOnceTheMenuIsUp();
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
    constexpr std::size_t kPlannedMisses = 200;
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
    StepUntil([] { return !bp::FindAll<Projectile>().empty(); });
    return true;
  }
  bool RoundGoesOn() const {
    const auto* controller = bp::FindFirst<TournamentController>();
    return controller && controller->IsGameContinuing &&
           MinigameManager::Instance()->currentState != GameState::BottleSpin;
  }

 private:
  // A weak handle, not an address: a new round scene's controller may be built where the
  // old one was freed.
  using SceneMark = bp::Ref<TournamentController>;
  static SceneMark Mark() { return bp::FindFirst<TournamentController>(); }
  static bool IsFresh(const SceneMark& before) {
    const TournamentController* now = bp::FindFirst<TournamentController>();
    return now && now != before.Get();
  }
  // A fresh round scene sets up the next tournament's field as it starts; a press before
  // that would start it on the last tournament's roster, the main player still dead.
  void PressPlayOnceTheMenuIsUp() {
    StepUntil([] {
      const UIManager* ui = UIManager::Instance();
      return ui && ui->uiGroupController.ActiveGroup() == UIGroupController::Group::HomeScreen;
    });
    bp::FindFirst<content::scenes::HomeScreen>()->Play();
  }
  // The continue and level-skip offers wait for a tap: the die button, once it shows.
  static void GiveUpAnOffer() {
    const UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const auto group = ui->uiGroupController.ActiveGroup();
    const bp::GameObject* giveUp =
        group == UIGroupController::Group::ContinuePanel    ? ui->continuePanelDieButton.Get()
        : group == UIGroupController::Group::SkipLevelPanel ? ui->skipLevelPanelDieButton.Get()
                                                            : nullptr;
    auto* button =
        giveUp && giveUp->ActiveInHierarchy() ? giveUp->GetComponent<bp::ui::Button>() : nullptr;
    if (button && button->IsInteractable()) button->onClick.Invoke();
  }

  bp::MemorySettingsStore store_;
  bp::Engine engine_;
};

}  // namespace bp::bench
