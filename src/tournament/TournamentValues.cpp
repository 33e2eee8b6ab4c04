#include "tournament/TournamentValues.h"

#include "core/Map.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "tournament/TournamentController.h"

using MainGame::Management::GameState;
using Stats = GameDataX::Statistics;

namespace tournament_values {

namespace {

std::string MapName() {
  const auto& map = GameDataX::PlayerData::CurrentMap;
  return map ? map->nameInAnalytics : "";
}

std::string Outcome() {
  return TournamentController::CurrentState() == GameState::Running ? "running" : "shooting";
}

// Everything but the level and the ending adjustments, as the counters stand.
Values Common() {
  Values v;
  v.minigame = std::string(ToString(TournamentController::CurrentMinigame()));
  v.level = TournamentController::FormattedLevel();
  v.game = Stats::GamesWon() + 1;
  v.roundOrder = TournamentController::Round;
  v.winCount = Stats::GamesWon();
  v.loseCount = Stats::GamesLost();
  v.startedGameCount = Stats::GamesStarted();
  v.finishedGameCount = Stats::GamesFinished();
  v.roundsPlayed = Stats::RoundsPlayed();
  v.mapName = MapName();
  v.spinningOutcome = Outcome();
  v.restartCount = Stats::RestartCount();
  v.resurrectionCount = TournamentController::ReviveCount;
  v.isSingleShootMode = RemoteConfig::ShootingModeText();
  return v;
}

// The main player's shots are counted by his weapon, which comes with the shooting
// mechanics; until then no shot is missed.
constexpr int kMissCount = 0;

// A round event that ends the tournament counts its end, unless the statistics already do.
bool CountsEnding(const TournamentController& controller, bool ending) {
  return ending && !controller.TournamentEndCounted();
}

Values RoundEnd(const TournamentController& controller, bool ending) {
  Values v = Common();
  v.duration = controller.PastTime();
  v.finishedGameCount += ending ? 1 : 0;
  v.ShootingMissCount = kMissCount;
  return v;
}

}  // namespace

Values RoundStart() {
  return Common();
}

Values LevelCompleted(const TournamentController& controller, bool ending) {
  Values v = RoundEnd(controller, CountsEnding(controller, ending));
  v.winCount += CountsEnding(controller, ending) ? 1 : 0;
  v.killCount = controller.diedAICount;
  return v;
}

Values LevelFailed(const TournamentController& controller, bool ending) {
  return RoundEnd(controller, CountsEnding(controller, ending));
}

Values GameCompleted(const TournamentController& controller) {
  Values v = RoundEnd(controller, true);
  v.winCount += 1;
  return v;
}

Values GameFailed(const TournamentController& controller) {
  return RoundEnd(controller, true);
}

Values OfferClicked(const TournamentController& controller) {
  Values v = RoundEnd(controller, false);
  v.playersRemaining = controller.RemainingAI();
  return v;
}

}  // namespace tournament_values
