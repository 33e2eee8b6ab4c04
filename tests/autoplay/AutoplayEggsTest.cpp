// The bot in an egg round of the real scenes: it throws the main player's eggs at the
// runners until they decide the round.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScenarioFixture.h"
#include "mechanics/Projectile.h"
#include "platform/engine/Find.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;

// The level of the cycle played with eggs.
constexpr int kEggLevelGamesWon = 7;

class BotEggScenarioTest : public ScenarioFixture {
 protected:
  BotEggScenarioTest() : ScenarioFixture(/*autoplay=*/true) {
    GameDataX::Statistics::SetGamesWon(kEggLevelGamesWon);
    GameDataX::Set(SettingsKeys::ShootingMode, 1);
  }
};

TEST_F(BotEggScenarioTest, TheBotThrowsEggsUntilTheyDecideTheRound) {
  StartGame();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting) << "the first round is the main player's";
  int eggsSeen = 0;
  const bool decided = StepUntil(
      [&] {
        eggsSeen = std::max(eggsSeen, static_cast<int>(FindAll<Projectile>().size()));
        return !Controller().IsGameContinuing;
      },
      40.0);
  ASSERT_TRUE(decided);
  EXPECT_GT(eggsSeen, 0) << "eggs were thrown";
  EXPECT_GE(Controller().diedAICount, 1) << "an egg took a runner out";
}

}  // namespace
}  // namespace bp::test
