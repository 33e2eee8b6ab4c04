// The round-end checks of the tournament controller: deaths, crossings and the watchdog of
// a round the main player shoots.

#include "characters/AIPlayer.h"
#include "core/DependencyHolder.h"
#include "core/LevelKinds.h"
#include "gameui/UIManager.h"
#include "platform/engine/Log.h"
#include "progress/GameDataX.h"
#include "tournament/CameraManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/TournamentController.h"
#include "tournament/TournamentValues.h"

using MainGame::Management::GameState;
using MainGame::Management::MinigameType;

namespace {

// Missing level data counts as an ordinary round: OnAIDied then waits for the last AI instead of
// ending at the first death.
bool IsSingleShoot() {
  const auto* levelData = LevelDataManager::Instance();
  return levelData && levelData->IsSingleShoot();
}

void ZoomInSlowMotionTo(AIPlayer& ai) {
  auto* holder = DependencyHolder::Instance();
  if (auto* cameras = holder ? holder->CameraManager() : nullptr) {
    cameras->ZoomInSlowMotionTo(ai.GetTransform());
  }
}

// A player counts as crossed once his canDie is off. The flags are read afresh at each poll, so
// FinishCheck does not depend on crossedCount, which OnFinishCrossed raises event by event.
int CrossedCount(const std::vector<BasePlayer*>& active) {
  int crossed = 0;
  for (const BasePlayer* player : active) crossed += player->canDie ? 0 : 1;
  return crossed;
}

}  // namespace

// Deaths after the round is over are ignored. In a single-shoot round the first death ends it in
// whatever state; otherwise only deaths while Hitting feed the combo, and the round ends once no
// AI remains.
void TournamentController::OnAIDied(AIPlayer& ai) {
  if (!IsGameContinuing) return;
  diedAICount += 1;
  const bool hitting = CurrentState() == GameState::Hitting;
  if (IsSingleShoot()) {
    if (IsMinigameLevel(CurrentMinigame()) && uiManager) {
      uiManager->ShowRoundEnd(RoundEndStatus::OneShotRoundPassed, ai.Identity().name);
    }
    if (hitting) {
      mainPlayerConsecutiveShootingRoundCount += 1;
      ZoomInSlowMotionTo(ai);
      OnShootingWon();
    } else {
      // OnShootingWon is not called on this branch, so the round is counted and reported here. The
      // count goes up first, so that values read from the statistics afterwards include this
      // round.
      GameDataX::Statistics::SetRoundsPlayed(GameDataX::Statistics::RoundsPlayed() + 1);
      SendLevelCompleted(false);
    }
    EndTheRound(kRoundEndDelay);
    return;
  }
  if (!hitting) {
    aiKillCountPerRound += 1;
    return;
  }
  mainPlayerConsecutiveShootingRoundCount += 1;
  if (uiManager) uiManager->SetCombo(diedAICount);
  if (RemainingAI() > 0) return;
  ZoomInSlowMotionTo(ai);
  if (uiManager) uiManager->ShowRoundEnd(RoundEndStatus::AllClear, "");
  OnShootingWon();
  EndTheRound(kRoundEndDelay);
}

void TournamentController::OnFinishCrossed() {
  if (!IsGameContinuing) return;
  if (CurrentState() == GameState::Running) {
    NoOneShot();
    return;
  }
  if (CurrentState() != GameState::Hitting) return;
  crossedCount += 1;
  // One is taken off for the main player, who shoots instead of running: with 5 active players the
  // fourth crossing ends the round.
  if (crossedCount >= static_cast<int>(ActivePlayers().size()) - 1) {
    // The round ends here, so the watchdog must not go on polling it.
    finishCheck.Stop();
    finishCheck = {};
    NoOneShot();
  }
}

void TournamentController::NoOneShot() {
  if (!IsGameContinuing) return;
  EndTheRound(kRoundEndDelay);
  if (CurrentState() == GameState::Running) {
    OnRunningWon();
  } else if (CurrentState() == GameState::Hitting) {
    // One kill is enough to win, even if the other runners crossed.
    if (diedAICount <= 0) {
      OnShootingLost(false);
    } else {
      OnShootingWon();
    }
  }
}

void TournamentController::StartTheFinishCheck() {
  bp::Log::Info("Finish Check Will start.");
  // A running check is kept, so a second call neither restarts the delay nor leaves two routines
  // polling.
  if (finishCheck.IsRunning()) return;
  finishCheck = StartRoutine(FinishCheck(kFinishCheckDelay));
}

bp::Routine TournamentController::FinishCheck(float startDelay) {
  bp::Log::Info("Finish Check Will start after{} seconds.", startDelay);
  co_await bp::WaitRealSeconds(startDelay);
  bp::Log::Info("Finish Check started.");
  for (int i = 0; i < kFinishCheckPolls; ++i) {
    const auto active = ActivePlayers();
    const int crossed = CrossedCount(active);
    const int runners = static_cast<int>(active.size()) - 1;
    if (CurrentState() == GameState::Hitting && MainPlayerAmmo() == 0) {
      co_await bp::WaitRealSeconds(kAmmoCheckGrace);
      // A round that ends during the grace, by a late hit for instance, shows no ammunition
      // notice.
      if (IsGameContinuing) {
        ShowAmmoRanOut();
        bp::Log::Info("Checked and found that ammo finished");
        co_return;
      }
    }
    // With the main player alone, runners is 0 and this holds at the first poll. NoOneShot does
    // nothing if the round ended during the grace above.
    if (crossed >= runners) {
      NoOneShot();
      bp::Log::Info("Checked and found that everyone has crossed the line");
      co_return;
    }
    bp::Log::Info("Crossed : {} / {}", crossed, runners);
    co_await bp::WaitRealSeconds(kFinishCheckInterval);
  }
}
