/*
 * Builds the values of the round and tournament analytics events from the round's facts, the saved
 * statistics, the current map and the remote configuration. Common fills in what the events share,
 * RoundEnd adds duration, misses and the finished count, and the public functions adjust the
 * result for their event. The statistics are only read: an ending they do not hold yet is added to
 * the returned copy.
 */
#include "tournament/TournamentValues.h"

#include <algorithm>

#include "core/Map.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"

using MainGame::Management::GameState;
using Stats = GameDataX::Statistics;

namespace tournament_values {

namespace {

std::string MapName() {
  const auto& map = GameDataX::PlayerData::CurrentMap;
  return map ? map->nameInAnalytics : "";
}

// Everything but the ending adjustments, as the counters stand.
Values Common(const RoundFacts& round) {
  Values v;
  v.minigame = std::string(ToString(round.minigame));
  v.level = round.formattedLevel;
  // The game in progress is numbered from the wins: after 3 won games it is game 4, and a lost
  // game does not move the number.
  v.game = Stats::GamesWon() + 1;
  v.roundOrder = round.round;
  v.winCount = Stats::GamesWon();
  v.loseCount = Stats::GamesLost();
  v.startedGameCount = Stats::GamesStarted();
  v.finishedGameCount = Stats::GamesFinished();
  v.roundsPlayed = Stats::RoundsPlayed();
  v.mapName = MapName();
  // Every state but Running is reported as shooting, including a bottle that has not been spun
  // yet.
  v.spinningOutcome = round.spinState == GameState::Running ? "running" : "shooting";
  v.restartCount = Stats::RestartCount();
  v.resurrectionCount = round.reviveCount;
  v.isSingleShootMode = RemoteConfig::ShootingModeText();
  return v;
}

// A runner misses nothing; a won round's last shot is taken to have hit, a lost round's
// shots all missed.
int MissCount(const RoundFacts& round, bool won) {
  if (round.spinState == GameState::Running) return 0;
  // With 5 shots a won round reports 4 misses and a lost one 5. The lower bound keeps a round won
  // without a shot at 0 instead of -1.
  return won ? std::max(round.shotCount - 1, 0) : round.shotCount;
}

// A round event that ends the tournament counts its end, unless the statistics already do.
bool CountsEnding(const RoundFacts& round, bool ending) {
  return ending && !round.tournamentEndCounted;
}

Values RoundEnd(const RoundFacts& round, bool ending, bool won) {
  Values v = Common(round);
  v.duration = round.pastTime;
  v.finishedGameCount += ending ? 1 : 0;
  v.ShootingMissCount = MissCount(round, won);
  return v;
}

}  // namespace

Values RoundStart(const RoundFacts& round) {
  return Common(round);
}

Values LevelCompleted(const RoundFacts& round, bool ending) {
  Values v = RoundEnd(round, CountsEnding(round, ending), true);
  // The win is added under the same condition as the finished game, so the two counts stay in
  // step.
  v.winCount += CountsEnding(round, ending) ? 1 : 0;
  v.killCount = round.diedAICount;
  return v;
}

Values LevelFailed(const RoundFacts& round, bool ending) {
  return RoundEnd(round, CountsEnding(round, ending), false);
}

Values GameCompleted(const RoundFacts& round) {
  // The ending is added without looking at tournamentEndCounted, so these values fit the moment
  // before the statistics take in the end: with 3 games won, winCount is 4.
  Values v = RoundEnd(round, true, true);
  v.winCount += 1;
  return v;
}

Values GameFailed(const RoundFacts& round) {
  return RoundEnd(round, true, false);
}

Values OfferClicked(const RoundFacts& round) {
  // Passing false for the win makes every shot so far a miss; no ending is added, since the
  // tournament is still open.
  Values v = RoundEnd(round, false, false);
  v.playersRemaining = round.remainingAI;
  return v;
}

Values LevelEndOffer(const RoundFacts& round) {
  Values v = Common(round);
  v.resurrectionCount = Stats::RestartCount();
  return v;
}

}  // namespace tournament_values
