#pragma once
// The real scenes with a saved game some wins in, and a tournament won round by round with
// the headshots of its first round, for the tests of the level end.

#include <string>
#include <string_view>
#include <vector>

#include "ScenarioFixture.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"

namespace bp::test {

// A saved game `gamesWonBefore` wins in, in `shootingMode`, with money and a tournament
// whose first round brings headshots.
class WinFixture : public ScenarioFixture {
 protected:
  static constexpr int kMoneyBefore = 40;
  static constexpr int kHeadshotBonus = 7;
  static constexpr int kHeadshots = 2;

  WinFixture(int gamesWonBefore, int shootingMode) {
    GameDataX::Statistics::SetGamesWon(gamesWonBefore);
    GameDataX::Set(SettingsKeys::ShootingMode, shootingMode);
    GameDataX::PlayerData::SetMoney(kMoneyBefore);
  }

  // Eliminates runners round after round until the main player is the last one standing.
  bool WinTheTournament() {
    for (int round = 0; round < 24; ++round) {
      if (WaitForRoundPhase() == MainGame::Management::GameState::Running) DisarmTheShooter();
      if (round == 0) {
        TournamentController::headshotBonusGainedDuringLevel = kHeadshotBonus;
        TournamentController::headshotCount = kHeadshots;
      }
      while (Controller().IsGameContinuing) {
        AIPlayer* victim = Runner();
        if (!victim) break;
        victim->Die();
      }
      if (TournamentController::isWon) return true;
      if (!WaitForReload()) return false;
    }
    return false;
  }

  // The popups the queue opened, in order.
  std::vector<std::string> PopupsShown() const {
    constexpr std::string_view kPrefix = "[LevelEndPopups] ";
    std::vector<std::string> shown;
    for (const LogRecord& record : log->Records()) {
      const std::string_view line = record.message;
      if (line.rfind(kPrefix, 0) != 0) continue;
      const std::string_view rest = line.substr(kPrefix.size());
      shown.emplace_back(rest.substr(0, rest.find(':')));
    }
    return shown;
  }
};

}  // namespace bp::test
