// Which shooting role an AI player takes up in each level kind.

#include <gtest/gtest.h>

#include <typeinfo>

#include "characters/AIPlayer.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using MainGame::Management::MinigameType;

// The role is kept as a pointer because type_info cannot be copied; the objects typeid refers to
// last for the whole program.
struct RoleCase {
  MinigameType minigame;
  const std::type_info* role;
};

class ShooterRoleTest : public EngineFixture, public ::testing::WithParamInterface<RoleCase> {};

// Applied to a reference, typeid gives the type of the object behind it, so the match is exact: a
// class derived from the expected role would fail.
TEST_P(ShooterRoleTest, TheLevelKindsToolDecides) {
  AIPlayer& ai = Create("AI").AddComponent<AIPlayer>();
  const AIShooterRole& role = ai.ShooterFor(GetParam().minigame);
  EXPECT_TRUE(typeid(role) == *GetParam().role) << typeid(role).name();
}

// Football, golf and pilates share one role, and the boss level shares the rifle with Shooting.
INSTANTIATE_TEST_SUITE_P(
    LevelKinds, ShooterRoleTest,
    ::testing::Values(RoleCase{MinigameType::Shooting, &typeid(AIRifleShooter)},
                      RoleCase{MinigameType::BossLevel, &typeid(AIRifleShooter)},
                      RoleCase{MinigameType::FootballKicking, &typeid(AIBallKicker)},
                      RoleCase{MinigameType::EggThrowing, &typeid(AIEggThrower)},
                      RoleCase{MinigameType::Golf, &typeid(AIBallKicker)},
                      RoleCase{MinigameType::PilatesKicking, &typeid(AIBallKicker)}));

}  // namespace
}  // namespace bp::test
