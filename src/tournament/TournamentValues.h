#pragma once
// The values of the round and tournament analytics events, read from the round as it stands,
// the saved statistics and the map at the moment an event is sent.

#include "core/GameState.h"
#include "services/EventsAndAnalytics.h"

// The round and its tournament as they stand: what the round's events report and its offers
// read. The round cycle fills it in; nothing here reaches back into the cycle.
struct RoundFacts {
  MainGame::Management::MinigameType minigame = MainGame::Management::MinigameType::Shooting;
  MainGame::Management::GameState spinState = MainGame::Management::GameState::BottleSpin;
  // GamesWon × 1000 + Round + 1000.
  int formattedLevel = 0;
  int round = 0;
  int reviveCount = 0;
  bool skippedInfAmmoEndGame = false;
  int diedAICount = 0;
  int remainingAI = 0;
  // Shots the main player fired this round (bullets, balls, eggs).
  int shotCount = 0;
  // Minutes since the round started.
  float pastTime = 0.0f;
  // The tournament's end is already in the saved statistics (a round event sent after it
  // must not count it again).
  bool tournamentEndCounted = false;
};

namespace tournament_values {

using Values = EventsAndAnalytics::RoundValues;

// The level and game start events share their values.
Values RoundStart(const RoundFacts& round);
// `ending` is 1 when the event also ends the tournament.
Values LevelCompleted(const RoundFacts& round, bool ending);
Values LevelFailed(const RoundFacts& round, bool ending);
Values GameCompleted(const RoundFacts& round);
Values GameFailed(const RoundFacts& round);
// The offer buttons of a round: its values as they stand and the AI players left.
Values OfferClicked(const RoundFacts& round);
// The offers of the level end: the values as they stand, the level's restarts reported as
// its resurrections.
Values LevelEndOffer(const RoundFacts& round);

}  // namespace tournament_values
