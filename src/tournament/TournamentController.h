#pragma once
// The round cycle's state that outlives the scene reloads: the tournament counters.
// The round operations (start, end, outcomes, tournament won and lost) build on the roster
// and the characters and join this class with them.

#include "platform/engine/Component.h"
#include "tournament/GameState.h"

class TournamentController final : public bp::Component {
 public:
  // Survive scene reloads; zero when the application starts (and after ResetStatics).
  static inline int Round = 0;
  static inline int ReviveCount = 0;
  static inline int DieCount = 0;
  static inline int mainPlayerConsecutiveShootCount = 0;
  static inline int mainPlayerConsecutiveShootingRoundCount = 0;
  static inline int mainPlayerConsecutiveRunningCount = 0;
  static inline int aiKillCountPerRound = 0;
  static inline bool isWon = false;
  static inline bool SkippedInfAmmoEndGame = false;
  static inline int headshotBonusGainedDuringLevel = 0;
  static inline int headshotCount = 0;

  // GamesWon × 1000 + Round + 1000.
  static int FormattedLevel();
  // GamesWon + 1.
  static int Game();
  // The scene's level kind; Shooting when no minigame manager is loaded.
  static MainGame::Management::MinigameType CurrentMinigame();
  // The round's spin state.
  static MainGame::Management::GameState CurrentState();

  // Back to the values of a fresh start, for tests that play several tournaments.
  static void ResetStatics();
};
