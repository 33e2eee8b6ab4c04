/*
 * Starts each load of the round scene and serves the round's shared requests. OnCreate refreshes
 * the dependency holder and takes its references from it; OnStart then uses them to open the menu
 * or start the next round. Tournament counts are read from the controller's static members, so
 * this object keeps no copy of them. It also drives the global time scale for slow motion.
 */
#include "tournament/GameManager.h"

#include <algorithm>

#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "core/MusicPlayer.h"
#include "core/Provided.h"
#include "core/SceneLoader.h"
#include "gameui/UIManager.h"
#include "platform/engine/Time.h"
#include "platform/math/Math.h"
#include "progress/GameDataX.h"
#include "tournament/CameraManager.h"
#include "tournament/Finish.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MapManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/TournamentController.h"

namespace MainGame::Management {

void GameManager::OnCreate() {
  ComponentSingleton::OnCreate();
  // Other code reaches this object through these interfaces, so they are registered before the
  // early return below and hold even without a dependency holder.
  Core::Provided<HittingStage>::BySingleton<GameManager>();
  Core::Provided<IDifficultySource>::BySingleton<GameManager>();
  Core::Provided<TournamentTally>::BySingleton<GameManager>();
  GameDataX::WeaponProgress::CreateUnlocksIfAbsent();
  auto* holder = DependencyHolder::Instance();
  if (!holder) {
    bp::Log::Error("[GameManager] no dependency holder is loaded; the round has no services");
    return;
  }
  // Must come before the lookups below, which would otherwise read what the holder had before this
  // scene loaded.
  holder->RefreshDependencies();
  uiManager = holder->UIManager();
  musicPlayer = holder->MusicPlayer();
  playerHolder = holder->PlayerHolder();
  tournamentController = holder->TournamentController();
  mapManager = holder->MapManager();
  if (auto* maps = mapManager.Get()) maps->RefreshPathStates();
}

void GameManager::OnStart() {
  // Round zero or less means no tournament is running, so the leftovers of the last one are reset
  // here. In later rounds the map, the identities and the temporary weapon are left alone.
  if (TournamentController::Round <= 0) {
    if (auto* maps = mapManager.Get()) maps->RefreshMap(&OnGameLoaded);
    // Runs before the level data's OnNewGame, which counts the roster's dead names to decide how
    // many seats to fill; the roster is told of the new game in here.
    LoadTheMenu();
    if (auto* levelData = LevelDataManager::Instance()) levelData->OnNewGame();
    MainPlayer::RemoveTheTemporaryWeapon();
    while (MainPlayer::HasInfiniteBullet()) MainPlayer::RemoveInfiniteBullet();
  } else {
    if (auto* controller = tournamentController.Get()) controller->StartTheRound();
    OnGameLoaded.Invoke();
  }
  Finish::RefreshLiveCamLookAt();
}

const Difficulty& GameManager::GetDifficulty(int beginnerProb, int easyProb, int mediumProb,
                                             int hardProb, int legendaryProb) const {
  return GetDifficulty(
      DifficultyWeights{beginnerProb, easyProb, mediumProb, hardProb, legendaryProb});
}

const Difficulty& GameManager::GetDifficulty(const DifficultyWeights& weights) const {
  // The weights choose among exactly kDifficultyCount tiers, so a list of another size is not used
  // at all. The fallback is static because the function returns a reference into it.
  if (difficulties.size() != kDifficultyCount) {
    // Scenes built without the data (tests) still give their opponents a tier.
    static const std::vector<Difficulty> fallback(kDifficultyCount);
    return ::GetDifficulty(fallback, weights);
  }
  return ::GetDifficulty(difficulties, weights);
}

int GameManager::DieOrReviveCount() const {
  return TournamentController::ReviveCount + TournamentController::DieCount;
}

int GameManager::ReviveCount() const {
  return TournamentController::ReviveCount;
}

int GameManager::AIKillsThisRound() const {
  return TournamentController::aiKillCountPerRound;
}

int GameManager::RoundOfTournament() const {
  return TournamentController::Round;
}

void GameManager::MarkRanInTournament() {
  TournamentController::IsRanEverInTournament = true;
}

void GameManager::LoadTheMenu() {
  if (auto* music = musicPlayer.Get()) music->SetVolume(MusicPlayer::HighVolume);
  if (auto* roster = playerHolder.Get()) roster->OnNewGameStart();
  auto* ui = uiManager.Get();
  if (!ui) return;
  ui->ActivateGroup(UIGroupController::Group::HomeScreen);
  // A ball level is announced with its prize before its first round.
  const auto* minigames = MinigameManager::Instance();
  if (minigames && !minigames->minigamesOfLevels.empty()) {
    ui->ActivateMinigamePoster(minigames->CurrentMinigameFromData());
  }
}

void GameManager::ReloadScene(float delay, bool showAds) {
  if (auto* loader = Core::SceneManagement::SceneLoader::Instance()) {
    loader->ReloadScene(delay, showAds);
  } else {
    bp::Log::Error("[GameManager] no scene loader is loaded; the round scene stays");
  }
}

void GameManager::TriggerSlowMotionForSeconds(float seconds) {
  // Stops a slow motion still under way, or two routines would write the time scale in the same
  // frames. The new one eases on from the scale the old one left.
  slowMotion.Stop();
  slowMotion = StartRoutine(SlowMotion(seconds));
}

bp::Routine GameManager::SlowMotion(float seconds) {
  // Half of the time eases down and half eases back up. With zero seconds neither loop runs and
  // the scale is simply set to normal.
  co_await EaseTimeScale(kSlowScale, seconds * 0.5f);
  co_await EaseTimeScale(kNormalScale, seconds * 0.5f);
  // A short ease can end before it reaches its target, so the exact normal scale is set at the
  // end.
  bp::Time::SetScale(kNormalScale);
}

bp::Routine GameManager::EaseTimeScale(float toward, float seconds) {
  for (float timer = 0.0f; timer < seconds;) {
    // Counted in real time, since scaled time would stretch with the very slowdown this makes.
    timer += bp::Time::RealDelta();
    // Each step starts from the current scale, so the steps compound. With frames of 0.1 seconds
    // from 1.0 toward 0.33, the factor 0.2 gives 0.866 and then 0.4 gives about 0.65. The factor
    // reaches 1 after half a second.
    bp::Time::SetScale(bp::Lerp(bp::Time::Scale(), toward, std::min(timer * 2.0f, 1.0f)));
    co_await bp::NextFrame();
  }
}

}  // namespace MainGame::Management
