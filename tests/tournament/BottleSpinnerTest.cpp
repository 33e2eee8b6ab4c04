/*
 * Checks how the main player's role for a round is decided. A test sets the static counts, stored
 * statistics or override, pushes a draw where one is expected, and calls Decide, which builds a
 * spinner and reads the static state. Cases without a draw show the rules that come before chance.
 */
#include "tournament/BottleSpinner.h"

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "platform/engine/Random.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

namespace {

using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

class BottleSpinnerTest : public bp::test::RoundFixture {
 protected:
  // The scripted source is in place before a spinner exists, so the decision takes its draw from
  // the script.
  BottleSpinnerTest() {
    TournamentController::ResetStatics();
    bp::Random::SetSource(draws);
    GameDataX::Statistics::SetRoundsPlayed(5);
    TournamentController::Round = 2;
  }
  ~BottleSpinnerTest() override {
    TournamentController::ResetStatics();
    bp::Random::Seed(1);
  }

  // Nine equal entries give the early rounds the same kind of minigame, whichever of them a test
  // uses.
  void Cycle(MinigameType kind) {
    Build([&] {
      Create("Minigames").AddComponent<MinigameManager>().minigamesOfLevels =
          std::vector<MinigameType>(9, kind);
    });
  }
  // The decision is made during the build. The state is static, so it can still be read after the
  // spinner is marked for destruction, and a test may call this repeatedly.
  GameState Decide() {
    BottleSpinner* spinner = nullptr;
    Build([&] { spinner = &Create("Spinner").AddComponent<BottleSpinner>(); });
    bp::Destroy(spinner->Owner());
    return BottleSpinner::state;
  }

  std::shared_ptr<bp::ScriptedRandomSource> draws = std::make_shared<bp::ScriptedRandomSource>();
};

struct DrawCase {
  int shootCount, shootingRoundCount, runningCount;
  float draw;
  GameState expected;
};

TEST_F(BottleSpinnerTest, DrawLeansAwayFromTheSameRoleAgain) {
  // The cases agree with t = 0.4 + 0.2 per shot + 0.2 per shooting round - 0.1 per run, and the
  // main player shoots when the draw is at least t. Four shots give 1.2, beyond a draw of 1.0.
  const DrawCase cases[] = {
      {0, 0, 0, 0.40f, GameState::Hitting},  // t = 0.4: shoots with 0.6
      {0, 0, 0, 0.39f, GameState::Running},
      {4, 0, 0, 1.00f, GameState::Running},  // t = 1.2: never by the draw
      {0, 1, 0, 0.59f, GameState::Running},  // t = 0.6
      {0, 0, 4, 0.00f, GameState::Hitting},  // t = 0: always
  };
  for (const auto& c : cases) {
    TournamentController::mainPlayerConsecutiveShootCount = c.shootCount;
    TournamentController::mainPlayerConsecutiveShootingRoundCount = c.shootingRoundCount;
    TournamentController::mainPlayerConsecutiveRunningCount = c.runningCount;
    draws->PushUnits({c.draw});
    EXPECT_EQ(Decide(), c.expected) << c.shootCount << "/" << c.shootingRoundCount << "/"
                                    << c.runningCount << " draw " << c.draw;
  }
  EXPECT_TRUE(draws->Exhausted());
}

TEST_F(BottleSpinnerTest, FourthTournamentOpensWithTheMainPlayersShot) {
  Cycle(MinigameType::Shooting);
  TournamentController::Round = 0;
  // Four shots put t at 1.2, where a draw would give Running, so Hitting can only come from the
  // rule.
  TournamentController::mainPlayerConsecutiveShootCount = 4;
  GameDataX::Statistics::SetGamesWon(3);
  EXPECT_EQ(Decide(), GameState::Hitting);
  EXPECT_TRUE(log->Contains("###LVL3-0 override"));
  EXPECT_TRUE(draws->Exhausted()) << "no draw was made";
}

TEST_F(BottleSpinnerTest, MinigameLevelsOpenWithTheMainPlayersShot) {
  Cycle(MinigameType::Golf);
  TournamentController::Round = 0;
  TournamentController::mainPlayerConsecutiveShootCount = 4;
  EXPECT_EQ(Decide(), GameState::Hitting);
}

TEST_F(BottleSpinnerTest, NeverFinishedARoundMeansTheMainPlayerShoots) {
  GameDataX::Statistics::SetRoundsPlayed(0);
  TournamentController::mainPlayerConsecutiveShootCount = 4;
  EXPECT_EQ(Decide(), GameState::Hitting);
}

TEST_F(BottleSpinnerTest, StoredOverrideGivesTheShotOnceAndIsCleared) {
  TournamentController::mainPlayerConsecutiveShootCount = 4;
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  EXPECT_EQ(Decide(), GameState::Hitting);
  EXPECT_FALSE(GameDataX::Constants::OverrideSpinToShoot());
  // The highest draw still loses to t = 1.2, so this Running shows that the override lasted for
  // one decision.
  draws->PushUnits({1.0f});
  EXPECT_EQ(Decide(), GameState::Running);
}

// The tournament number is wins plus one: (3 + 1) * 1000 + 2 = 4002.
TEST_F(BottleSpinnerTest, FormattedLevelCountsWinsInThousands) {
  GameDataX::Statistics::SetGamesWon(3);
  TournamentController::Round = 2;
  EXPECT_EQ(TournamentController::FormattedLevel(), 4002);
  GameDataX::Statistics::SetGamesWon(0);
  TournamentController::Round = 1;
  EXPECT_EQ(TournamentController::FormattedLevel(), 1001);
}

}  // namespace
