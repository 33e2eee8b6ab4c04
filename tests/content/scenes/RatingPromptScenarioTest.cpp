// The rating prompt through the real scenes: the menu asks only once a game was won, and
// never again once the player has answered.

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "gameui/RateUsPopup.h"
#include "platform/engine/Find.h"
#include "progress/GameDataX.h"

namespace bp::test {
namespace {

using Stats = GameDataX::Statistics;

class RatingPromptScenarioTest : public ScenarioFixture {
 protected:
  // From the menu: a tournament lost in its first running round, back to the menu.
  void LoseATournament() {
    PressPlay();
    ASSERT_TRUE(PlayUntilAnAIShoots());
    Player().Die();
    ASSERT_TRUE(GiveUpTheContinue());
    ASSERT_TRUE(WaitForMenu());
  }

  static bool Asked() { return FindFirst<RateUsPopup>() != nullptr; }
};

TEST_F(RatingPromptScenarioTest, TheMenuAsksOnceAGameWasWonUntilThePlayerAnswers) {
  StartGame();
  EXPECT_FALSE(Asked()) << "a new player";
  LoseATournament();
  EXPECT_FALSE(Asked()) << "a lost first tournament";
  // A game won before this tournament, as after a first victory.
  Stats::SetGamesWon(1);
  LoseATournament();
  ASSERT_TRUE(Asked()) << "back at the menu with a game won";
  FindFirst<RateUsPopup>()->OnClickNo();
  EXPECT_FALSE(Asked());
  LoseATournament();
  EXPECT_FALSE(Asked()) << "answered";
}

}  // namespace
}  // namespace bp::test
