// The main player's shooting turn: when his gun comes up, the runners are spread out ahead
// of him, none at his side or so close to the scope that one fills the view, and none yet
// out of easy reach.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScenarioFixture.h"
#include "characters/MainPlayer.h"
#include "mechanics/ShootingBehaviour.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;

// The scope rides at the shooter's eyes.
constexpr float kEyeHeight = 2.5f;
// Nearer than this a runner takes most of the scope's height.
constexpr float kClosestSeen = 4.0f;
constexpr float kLeastAhead = 2.0f;
// Farther than this at the start, the nearest runner would be a speck already.
constexpr float kFarthestNearest = 12.0f;

class ShootingTurnSpacingTest : public ScenarioFixture,
                                public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(ShootingTurnSpacingTest, WhenTheGunComesUpTheRunnersAreSpreadOutAhead) {
  Random::Seed(GetParam());
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting) << "the first round is the main player's";
  const auto* rifle = Player().GetComponent<ShootingBehaviour>();
  ASSERT_TRUE(StepUntil([&] { return rifle->isActive && rifle->ShootingCondition(); }, 20.0));
  const Vec3 eye = Player().GetTransform().Position() + Vec3(0.0f, kEyeHeight, 0.0f);
  float nearest = 1e9f;
  for (const AIPlayer* runner : ActiveAIs()) {
    const Vec3 at = runner->GetTransform().Position();
    const float distance = glm::distance(at, eye);
    nearest = std::min(nearest, distance);
    EXPECT_GE(distance, kClosestSeen) << runner->Owner().Name();
    EXPECT_GE(at.z - eye.z, kLeastAhead) << runner->Owner().Name() << " is not ahead yet";
  }
  EXPECT_LE(nearest, kFarthestNearest) << "the nearest runner is still within easy reach";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShootingTurnSpacingTest, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
}  // namespace bp::test
