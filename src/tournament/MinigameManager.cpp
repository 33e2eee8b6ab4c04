/*
 * Turns the phases of a round into what the player sees, and picks the level kind the round is
 * played as. StartMinigame records the requested phase and fires its trigger; the OnStart methods
 * are the entry actions that then set the camera, the UI group and the main player's state. The
 * level kind is read from saved progress at creation, and it also decides what the hitting phase
 * looks like. Meanwhile a routine waits for the remote shooting mode and may rewrite the cycle.
 */
#include "tournament/MinigameManager.h"

#include <algorithm>
#include <cctype>

#include "characters/MainPlayer.h"
#include "core/AudioManager.h"
#include "core/DependencyHolder.h"
#include "core/LevelCycle.h"
#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "gameui/UIManager.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Assert.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/StateManager.h"
#include "tournament/TournamentController.h"

namespace MainGame::Management {

using Core::CameraView;
using Core::StateManagement::Triggers::TriggersInGame;
using Group = UIGroupController::Group;

namespace {
DependencyHolder* Holder() {
  return DependencyHolder::Instance();
}
}  // namespace

void MinigameManager::OnCreate() {
  ComponentSingleton::OnCreate();
  Core::Provided<MinigameInPlay>::BySingleton<MinigameManager>();
  prankToolSpawner = GetComponent<PrankToolSpawner>();
  mainPlayer = bp::FindFirst<MainPlayer>();
  bottleSpinner = bp::FindFirst<BottleSpinner>();
  StartRoutine(ApplyShootingMode());
  // This pick stands for the scene: a shooting mode that arrives on a later frame rewrites the
  // cycle but not currentMinigame.
  currentMinigame = CurrentMinigameFromData();
  // Spawns the prank tool at once, so prankToolSpawner has to be looked up before this call.
  SetGameType(currentMinigame);
}

MinigameType MinigameManager::CurrentMinigameFromData() const {
  BP_ASSERT(!minigamesOfLevels.empty(), "the minigame cycle is set with the scene");
  // Won and skipped levels both advance the cycle: 6 won and 1 skipped in a cycle of 4 entries
  // give 7 % 4, entry 3.
  const auto progress =
      GameDataX::Statistics::GamesWon() + GameDataX::Statistics::SkippedMiniGameCount();
  const auto count = static_cast<int>(minigamesOfLevels.size());
  return minigamesOfLevels[static_cast<std::size_t>(((progress % count) + count) % count)];
}

std::string MinigameManager::CurrentMinigameStr() const {
  std::string name(ToString(currentMinigame));
  // The parameter is unsigned char because std::tolower is undefined for negative char values.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

bp::Routine MinigameManager::ApplyShootingMode() {
  const double deadline = bp::Time::RealNow() + kShootingModeWait;
  while (!GameDataX::Has(SettingsKeys::ShootingMode)) {
    // Giving up leaves the cycle as the scene set it.
    if (bp::Time::RealNow() >= deadline) co_return;
    co_await bp::NextFrame();
  }
  // The mode is read only once the store has it, so a missing setting is never taken for a mode.
  RewriteCycleForMode(GameDataX::Get(SettingsKeys::ShootingMode));
}

void MinigameManager::RewriteCycleForMode(int mode) {
  bp::Log::Info("Shooting Mode : {}", mode);
  // Hybrid shooting is the mode the scene's cycle already fits; the other modes rewrite entries in
  // place.
  if (mode != RemoteConfig::kHybridShooting) RewriteOutsideHybridShooting(minigamesOfLevels);
}

void MinigameManager::SetGameType(MinigameType minigame) {
  currentMinigame = minigame;
  if (auto* spawner = prankToolSpawner.Get()) spawner->Spawn(minigame);
}

void MinigameManager::StartMinigame(GameState state) {
  // Recorded before the trigger fires, so whatever the trigger starts already finds the new phase.
  // Running and hitting also show a warning and play a sound first; the bottle spin has neither.
  currentState = state;
  auto* ui = Holder() ? Holder()->UIManager() : nullptr;
  auto* audio = Holder() ? Holder()->AudioManager() : nullptr;
  switch (state) {
    case GameState::BottleSpin:
      TriggersInGame::StartBottleSpinning();
      return;
    case GameState::Running:
      if (ui) ui->ShowWarning(state);
      if (audio) audio->PlayOneShot(Core::Audio::ClipLabel::Run);
      TriggersInGame::StartRunning();
      return;
    case GameState::Hitting:
      if (ui) ui->ShowWarning(state);
      if (audio) audio->PlayOneShot(Core::Audio::ClipLabel::Shoot);
      TriggersInGame::StartHitting();
      return;
  }
}

void MinigameManager::OnStartBottleSpinning() {
  SetCameraAndUI(GameState::BottleSpin);
  // The round counter moves on only after this returns: the flag marks the second round.
  if (auto* spinner = bottleSpinner.Get()) spinner->PrepareToSpin(TournamentController::Round == 1);
  SetMainPlayerState(BasePlayer::State::Idle);
}

void MinigameManager::OnStartHitting() {
  SetCameraAndUI(GameState::Hitting);
  SetMainPlayerState(BasePlayer::State::Hitting);
}

void MinigameManager::OnStartRunning() {
  SetCameraAndUI(GameState::Running);
  SetMainPlayerState(BasePlayer::State::Running);
}

void MinigameManager::SetMainPlayerState(BasePlayer::State state) {
  if (auto* player = mainPlayer.Get()) player->SetState(state);
}

void MinigameManager::SetCameraAndUI(GameState state) {
  auto* ui = Holder() ? Holder()->UIManager() : nullptr;
  auto* cameras = Holder() ? Holder()->CameraManager() : nullptr;
  // The group is optional: without one the UI keeps its present group and only the camera changes.
  // A missing UI or camera manager skips just its own half.
  auto show = [&](std::optional<Group> group, CameraView view) {
    if (ui && group) ui->ActivateGroup(*group);
    if (cameras) cameras->ActivateCamera(view);
  };
  switch (state) {
    case GameState::BottleSpin:
      show(Group::Bottle, CameraView::BottleSpinning);
      return;
    case GameState::Running:
      show(Group::Running, CameraView::FollowCam);
      return;
    case GameState::Hitting: {
      // Only the hitting phase depends on the level kind, so currentMinigame must be set before
      // this phase is entered.
      const LevelKind& kind = LevelKindOf(currentMinigame);
      show(kind.hittingGroup, kind.hittingView);
      return;
    }
  }
}

}  // namespace MainGame::Management
