/*
 * Measures one tournament as the difference between two moments. BeginTally notes money, offer
 * counts and time, WatchDeaths keeps the highest counts during play, and EndTally takes the
 * differences and marks the tally pending. ReportTallyAtMenu adds the money last, prints the line
 * and only then counts the tournament as finished.
 */
#include <algorithm>
#include <cstdio>

#include "autoplay/AutoplayBot.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"
#include "tournament/LevelDataManager.h"
#include "tournament/TournamentController.h"

namespace autoplay {

void AutoplayBot::BeginTally() {
  tally = {};
  moneyAtStart = GameDataX::PlayerData::Money();
  offersShownAtStart = offers.shown;
  offersTakenAtStart = offers.taken;
  startedAt = bp::Time::Now();
}

void AutoplayBot::WatchDeaths() {
  // A win clears the controller's counts at once, so the highest seen is the tournament's.
  tally.revives = std::max(tally.revives, TournamentController::ReviveCount);
  // A player revived once and then out for good gives 1 + 1 = 2 deaths and 1 revive.
  tally.deaths =
      std::max(tally.deaths, TournamentController::ReviveCount + TournamentController::DieCount);
}

void AutoplayBot::EndTally() {
  tally.kind = std::string(ToString(TournamentController::CurrentMinigame()));
  tally.field = LevelDataManager::characterCount;
  tally.offersShown = offers.shown - offersShownAtStart;
  tally.offersTaken = offers.taken - offersTakenAtStart;
  tally.seconds = bp::Time::Now() - startedAt;
  tallyPending = true;
}

void AutoplayBot::ReportTallyAtMenu() {
  tallyPending = false;
  tally.moneyEarned = GameDataX::PlayerData::Money() - moneyAtStart;
  std::fprintf(output, "%s\n", TallyLine(tally).c_str());
  // Flushed first because FinishTournament may run the done callback.
  std::fflush(output);
  FinishTournament();
}

}  // namespace autoplay
