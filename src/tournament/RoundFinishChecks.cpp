/*
 * Decides when a round is over, from three sources: deaths reported to OnAIDied, crossings
 * reported to OnFinishCrossed, and a polling routine that watches for an empty rifle or a finished
 * field. They can fire close together, so the event handlers and NoOneShot first check
 * IsGameContinuing. The outcome itself is carried out by the cycle, which also holds the tallies.
 */
#include "tournament/RoundFinishChecks.h"

#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "core/LevelKinds.h"
#include "gameui/UIManager.h"
#include "mechanics/ShootingBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "progress/GameDataX.h"
#include "tournament/CameraManager.h"
#include "tournament/RoundAnalytics.h"
#include "tournament/RoundCycle.h"

using MainGame::Management::GameState;

namespace {

// A character counts as crossed once it can no longer die.
int CrossedCount(const std::vector<BasePlayer*>& active) {
  int crossed = 0;
  for (const BasePlayer* player : active) crossed += player->canDie ? 0 : 1;
  return crossed;
}

}  // namespace

void RoundFinishChecks::Connect(const DependencyHolder& holder) {
  mainPlayer_ = holder.MainPlayer();
  ui_ = holder.UIManager();
}

void RoundFinishChecks::OnAIDied(AIPlayer& ai) {
  if (!cycle_.IsGameContinuing) return;
  cycle_.diedAICount += 1;
  const RoundFacts round = cycle_.Facts();
  const bool hitting = round.spinState == GameState::Hitting;
  auto* ui = ui_.Get();
  // In this mode any AI's death ends the round, whoever caused it; only a death in the Hitting
  // state also counts as the main player's kill and a shooting win.
  if (GameDataX::Constants::OneKillToWin()) {
    if (IsMinigameLevel(round.minigame) && ui) {
      ui->ShowRoundEnd(RoundEndStatus::OneShotRoundPassed, ai.Identity().name);
    }
    if (hitting) {
      cycle_.CountMainPlayerKill();
      Core::ZoomRoundCameraInSlowMotionTo(ai.GetTransform());
      cycle_.OnShootingWon();
    } else {
      GameDataX::Statistics::SetRoundsPlayed(GameDataX::Statistics::RoundsPlayed() + 1);
      analytics_.SendLevelCompleted(false);
    }
    cycle_.EndTheRound(RoundCycle::kRoundEndDelay);
    return;
  }
  if (!hitting) {
    cycle_.CountAIShooterKill();
    return;
  }
  cycle_.CountMainPlayerKill();
  if (ui) ui->SetCombo(cycle_.diedAICount);
  // The facts are fetched again because `round` is a snapshot taken before the kill was counted.
  if (cycle_.Facts().remainingAI > 0) return;
  Core::ZoomRoundCameraInSlowMotionTo(ai.GetTransform());
  if (ui) ui->ShowRoundEnd(RoundEndStatus::AllClear, "");
  cycle_.OnShootingWon();
  cycle_.EndTheRound(RoundCycle::kRoundEndDelay);
}

void RoundFinishChecks::OnFinishCrossed() {
  if (!cycle_.IsGameContinuing) return;
  const GameState state = cycle_.Facts().spinState;
  // While Running, the first reported crossing ends the round; while Hitting, all active
  // characters but one must cross. With 5 active, the fourth crossing decides it.
  if (state == GameState::Running) {
    NoOneShot();
    return;
  }
  if (state != GameState::Hitting) return;
  cycle_.crossedCount += 1;
  if (cycle_.crossedCount >= static_cast<int>(cycle_.ActivePlayers().size()) - 1) {
    StopTheFinishCheck();
    NoOneShot();
  }
}

void RoundFinishChecks::NoOneShot() {
  if (!cycle_.IsGameContinuing) return;
  cycle_.EndTheRound(RoundCycle::kRoundEndDelay);
  const GameState state = cycle_.Facts().spinState;
  if (state == GameState::Running) {
    cycle_.OnRunningWon();
  } else if (state == GameState::Hitting) {
    // With everyone across, one death in the round is enough to win; the false says that the loss
    // is not due to ammunition.
    if (cycle_.diedAICount <= 0) {
      cycle_.OnShootingLost(false);
    } else {
      cycle_.OnShootingWon();
    }
  }
}

void RoundFinishChecks::StartTheFinishCheck() {
  bp::Log::Info("Finish Check Will start.");
  if (finishCheck_.IsRunning()) return;
  finishCheck_ = host_.StartRoutine(FinishCheck(kFinishCheckDelay));
}

// Unlike StartTheFinishCheck, which leaves a running check alone, this drops it and polls again
// without the initial delay.
void RoundFinishChecks::RestartTheFinishCheck() {
  finishCheck_.Stop();
  finishCheck_ = host_.StartRoutine(FinishCheck(0.0f));
}

void RoundFinishChecks::StopTheFinishCheck() {
  finishCheck_.Stop();
  finishCheck_ = {};
}

int RoundFinishChecks::MainPlayerAmmo() const {
  const auto* player = mainPlayer_.Get();
  const auto* rifle = player ? player->GetComponent<ShootingBehaviour>() : nullptr;
  // Without a player or rifle the answer is the round's allotment, as 0 would be taken for having
  // run out.
  return rifle ? rifle->remainingAmmo : HittingBehaviour::kRoundsPerRound;
}

bp::Routine RoundFinishChecks::FinishCheck(float startDelay) {
  bp::Log::Info("Finish Check Will start after{} seconds.", startDelay);
  co_await bp::WaitRealSeconds(startDelay);
  bp::Log::Info("Finish Check started.");
  // The number of polls is bounded; when they are used up the routine ends without deciding the
  // round.
  for (int i = 0; i < kFinishCheckPolls; ++i) {
    const auto active = cycle_.ActivePlayers();
    const int crossed = CrossedCount(active);
    const int runners = static_cast<int>(active.size()) - 1;
    if (cycle_.Facts().spinState == GameState::Hitting && MainPlayerAmmo() == 0) {
      co_await bp::WaitRealSeconds(kAmmoCheckGrace);
      // The round may have been decided during the grace period. Then no offer is shown, and
      // NoOneShot below would return without effect, so the counts taken before the wait do no
      // harm.
      if (cycle_.IsGameContinuing) {
        cycle_.ShowAmmoRanOut();
        bp::Log::Info("Checked and found that ammo finished");
        co_return;
      }
    }
    if (crossed >= runners) {
      NoOneShot();
      bp::Log::Info("Checked and found that everyone has crossed the line");
      co_return;
    }
    bp::Log::Info("Crossed : {} / {}", crossed, runners);
    co_await bp::WaitRealSeconds(kFinishCheckInterval);
  }
}
