/*
 * Settles at creation whether the main player is meant to shoot and keeps the answer in the static
 * state, which ChooseTarget reads once the bottle is tapped. The decision tries fixed rules first
 * and falls back on a random draw that leans on the role counters of TournamentController, which
 * ChooseTarget updates in turn.
 */
#include "tournament/BottleSpinner.h"

#include "core/DependencyHolder.h"
#include "core/LevelKinds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "progress/GameDataX.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/SpinningBottle.h"
#include "tournament/TournamentController.h"

using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

namespace {
// The fourth tournament opens with the main player's shot.
constexpr int kShotOverrideGamesWon = 3;

bool FirstRoundOverride() {
  if (TournamentController::Round != 0) return false;
  const auto* minigames = MinigameManager::Instance();
  // Without a manager this is false, and only the number of games won can force the shot.
  const bool minigameLevel = minigames && IsMinigameLevel(minigames->CurrentMinigameFromData());
  return GameDataX::Statistics::GamesWon() == kShotOverrideGamesWon || minigameLevel;
}
}  // namespace

void BottleSpinner::OnCreate() {
  if (auto* holder = DependencyHolder::Instance()) {
    minigameManager = holder->MinigameManager();
    playerHolder = holder->PlayerHolder();
  }
  spinningBottle = GetComponentInChildren<SpinningBottle>();
  state = WillMainPlayerBeTarget() ? GameState::Hitting : GameState::Running;
}

bool BottleSpinner::WillMainPlayerBeTarget() const {
  if (FirstRoundOverride()) {
    bp::Log::Info("###LVL3-0 override");
    return true;
  }
  if (GameDataX::Statistics::RoundsPlayed() == 0) return true;
  // Comes after the fixed rules, so a flag stored while one of them applies stays set until
  // ChooseTarget clears it.
  if (GameDataX::Constants::OverrideSpinToShoot()) {
    GameDataX::Constants::SetOverrideSpinToShoot(false);
    return true;
  }
  // Shooting raises the bar and running lowers it: counts of 1, 1 and 0 give 0.4 + 0.2 + 0.2 =
  // 0.8, while 0, 0 and 3 give 0.4 - 0.3 = 0.1.
  const float threshold =
      kBaseThreshold +
      kLeanPerCount * static_cast<float>(TournamentController::mainPlayerConsecutiveShootCount) +
      kLeanPerCount *
          static_cast<float>(TournamentController::mainPlayerConsecutiveShootingRoundCount) -
      kLeanPerRunningRound *
          static_cast<float>(TournamentController::mainPlayerConsecutiveRunningCount);
  return bp::Random::Value() >= threshold;
}
