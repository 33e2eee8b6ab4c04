// Where an AI shooter stands, how long it aims and when an opponent is flagged as new.

#include <gtest/gtest.h>

#include "characters/AIPlayer.h"
#include "characters/SeatPlacement.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using MainGame::Management::MinigameType;

// The index counts seats from zero, so the last seat of 6 characters is 5.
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

// Each unflagged case breaks a rule: 0 and 12 wins are no eleventh win, 66 lies past the range
// although 55 is still inside, index 4 of 6 is not the last seat, and the last case fails only for
// being in round 1.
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

// With a rifle the spot is the tool's own position, wherever the shooter is. Otherwise it is the
// midpoint on all three axes, height included: (0+4)/2, (1+0)/2 and (2-2)/2 give 2, 0.5 and 0.
TEST_P(FiringSpotTest, AtTheRifleOrHalfwayToTheTool) {
  const Vec3 tool{0.0f, 1.0f, 2.0f};
  const Vec3 shooter{4.0f, 0.0f, -2.0f};
  const Vec3 spot = AIPlayer::FiringSpot(tool, shooter, GetParam().minigame);
  EXPECT_LT(glm::distance(spot, GetParam().spot), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Minigames, FiringSpotTest,
                         ::testing::Values(SpotCase{MinigameType::Shooting, {0.0f, 1.0f, 2.0f}},
                                           SpotCase{MinigameType::BossLevel, {0.0f, 1.0f, 2.0f}},
                                           SpotCase{MinigameType::FootballKicking,
                                                    {2.0f, 0.5f, 0.0f}},
                                           SpotCase{MinigameType::EggThrowing, {2.0f, 0.5f, 0.0f}},
                                           SpotCase{MinigameType::Golf, {2.0f, 0.5f, 0.0f}}));

struct AimCase {
  int seats;
  float interval;
};

class AimTimeTest : public EngineFixture, public ::testing::WithParamInterface<AimCase> {
 protected:
  // The seat count is static and outlives the test, so it is put back to 5 for the tests that
  // follow in the same process.
  ~AimTimeTest() override { SeatPlacement::seatCount = 5; }
};

// A full circle of ten gives the shooter half a second more to find its mark.
TEST_P(AimTimeTest, TheIdentitysIntervalPlusHalfASecondInAFullCircle) {
  // The seat count is in place before SetIdentity, which turns the identity's interval into the
  // player's own. Nine seats leave 1.5 as it is; ten make it 2.0.
  SeatPlacement::seatCount = GetParam().seats;
  AIPlayer& ai = Create("AI").AddComponent<AIPlayer>();
  CharacterIdentity identity;
  identity.shootingInterval = 1.5f;
  ai.SetIdentity(identity);
  EXPECT_FLOAT_EQ(ai.shootingInterval, GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Seats, AimTimeTest,
                         ::testing::Values(AimCase{5, 1.5f}, AimCase{9, 1.5f}, AimCase{10, 2.0f}),
                         [](const auto& info) { return std::to_string(info.param.seats); });

// The cases fit a stretch of 3.5 metres, rounded down: 3.4 gives no bullet, 13.9 is just short of
// a fourth, and 35.0 gives exactly 10. A short way can therefore plan zero bullets.
TEST(ShotPlanTest, ABulletForEveryWholeStretchOfTheMainPlayersWay) {
  const std::pair<float, int> cases[] = {{3.4f, 0}, {3.5f, 1}, {13.9f, 3}, {17.0f, 4}, {35.0f, 10}};
  for (const auto& [metres, bullets] : cases) {
    EXPECT_EQ(AIPlayer::PlannedBulletCount(metres), bullets) << metres << " m";
  }
}

}  // namespace
}  // namespace bp::test
