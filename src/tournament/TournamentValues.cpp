#include "tournament/TournamentValues.h"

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
  v.game = Stats::GamesWon() + 1;
  v.roundOrder = round.round;
  v.winCount = Stats::GamesWon();
  v.loseCount = Stats::GamesLost();
  v.startedGameCount = Stats::GamesStarted();
  v.finishedGameCount = Stats::GamesFinished();
  v.roundsPlayed = Stats::RoundsPlayed();
  v.mapName = MapName();
  v.spinningOutcome = round.spinState == GameState::Running ? "running" : "shooting";
  v.restartCount = Stats::RestartCount();
  v.resurrectionCount = round.reviveCount;
  v.isSingleShootMode = RemoteConfig::ShootingModeText();
  return v;
}

// The main player's shots are counted by his weapon, which comes with the shooting
// mechanics; until then no shot is missed.
constexpr int kMissCount = 0;

// A round event that ends the tournament counts its end, unless the statistics already do.
bool CountsEnding(const RoundFacts& round, bool ending) {
  return ending && !round.tournamentEndCounted;
}

Values RoundEnd(const RoundFacts& round, bool ending) {
  Values v = Common(round);
  v.duration = round.pastTime;
  v.finishedGameCount += ending ? 1 : 0;
  v.ShootingMissCount = kMissCount;
  return v;
}

}  // namespace

Values RoundStart(const RoundFacts& round) {
  return Common(round);
}

Values LevelCompleted(const RoundFacts& round, bool ending) {
  Values v = RoundEnd(round, CountsEnding(round, ending));
  v.winCount += CountsEnding(round, ending) ? 1 : 0;
  v.killCount = round.diedAICount;
  return v;
}

Values LevelFailed(const RoundFacts& round, bool ending) {
  return RoundEnd(round, CountsEnding(round, ending));
}

Values GameCompleted(const RoundFacts& round) {
  Values v = RoundEnd(round, true);
  v.winCount += 1;
  return v;
}

Values GameFailed(const RoundFacts& round) {
  return RoundEnd(round, true);
}

Values OfferClicked(const RoundFacts& round) {
  Values v = RoundEnd(round, false);
  v.playersRemaining = round.remainingAI;
  return v;
}

}  // namespace tournament_values
