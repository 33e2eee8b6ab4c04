// Where an AI shooter stands and when an opponent is flagged as new.

#include <gtest/gtest.h>

#include "characters/AIPlayer.h"

namespace bp::test {
namespace {

using MainGame::Management::MinigameType;

struct NewOpponentCase {
  int gamesWon;
  int index;
  int characterCount;
  int round;
  bool flagged;
};

class NewOpponentTest : public ::testing::TestWithParam<NewOpponentCase> {};

TEST_P(NewOpponentTest, OnlyTheLastSeatAtTheMenuEveryElevenWins) {
  const NewOpponentCase& c = GetParam();
  EXPECT_EQ(AIPlayer::IsNewOpponent(c.gamesWon, c.index, c.characterCount, c.round), c.flagged);
}

// The false cases take the conditions apart: 0 wins is a multiple of eleven but does not count, 12
// is no multiple, 66 already lies past the range that still takes in 55, index 4 of 6 is not the
// last seat, and round 1 is no longer the menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewOpponentTest,
    ::testing::Values(NewOpponentCase{11, 5, 6, 0, true}, NewOpponentCase{55, 9, 10, 0, true},
                      NewOpponentCase{0, 4, 5, 0, false}, NewOpponentCase{12, 5, 6, 0, false},
                      NewOpponentCase{66, 9, 10, 0, false}, NewOpponentCase{22, 4, 6, 0, false},
                      NewOpponentCase{22, 6, 7, 1, false}));

struct SpotCase {
  MinigameType minigame;
  Vec3 spot;
};

class FiringSpotTest : public ::testing::TestWithParam<SpotCase> {};

TEST_P(FiringSpotTest, AtTheRifleOrHalfwayToTheTool) {
  const Vec3 tool{0.0f, 1.0f, 2.0f};
  const Vec3 shooter{4.0f, 0.0f, -2.0f};
  const Vec3 spot = AIPlayer::FiringSpot(tool, shooter, GetParam().minigame);
  // Compared by distance, so that float rounding in the computed point does not fail the test.
  EXPECT_LT(glm::distance(spot, GetParam().spot), 1e-5f);
}

// Shooting and BossLevel expect the tool's own position. The others expect the point halfway
// between tool and shooter: (0 + 4) / 2 = 2, (1 + 0) / 2 = 0.5 and (2 - 2) / 2 = 0.
INSTANTIATE_TEST_SUITE_P(Minigames, FiringSpotTest,
                         ::testing::Values(SpotCase{MinigameType::Shooting, {0.0f, 1.0f, 2.0f}},
                                           SpotCase{MinigameType::BossLevel, {0.0f, 1.0f, 2.0f}},
                                           SpotCase{MinigameType::FootballKicking,
                                                    {2.0f, 0.5f, 0.0f}},
                                           SpotCase{MinigameType::EggThrowing, {2.0f, 0.5f, 0.0f}},
                                           SpotCase{MinigameType::Golf, {2.0f, 0.5f, 0.0f}}));

}  // namespace
}  // namespace bp::test
