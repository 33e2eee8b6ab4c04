#include "tournament/TournamentController.h"

#include "progress/GameDataX.h"
#include "tournament/BottleSpinner.h"
#include "tournament/MinigameManager.h"

using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

int TournamentController::FormattedLevel() {
  return GameDataX::Statistics::GamesWon() * 1000 + Round + 1000;
}

int TournamentController::Game() {
  return GameDataX::Statistics::GamesWon() + 1;
}

MinigameType TournamentController::CurrentMinigame() {
  const auto* manager = MinigameManager::Instance();
  return manager ? manager->currentMinigame : MinigameType::Shooting;
}

GameState TournamentController::CurrentState() {
  return BottleSpinner::state;
}

void TournamentController::ResetStatics() {
  Round = ReviveCount = DieCount = 0;
  mainPlayerConsecutiveShootCount = mainPlayerConsecutiveShootingRoundCount = 0;
  mainPlayerConsecutiveRunningCount = aiKillCountPerRound = 0;
  isWon = SkippedInfAmmoEndGame = false;
  headshotBonusGainedDuringLevel = headshotCount = 0;
  BottleSpinner::state = GameState::BottleSpin;
}
