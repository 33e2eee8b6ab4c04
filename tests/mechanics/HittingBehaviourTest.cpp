// The main player's aim: a release fires while rounds are left, nothing without; a drag turns
// within 20 degrees up or down and 60 either side of where the aim began.

#include "mechanics/HittingBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct ReleaseCase {
  const char* name;
  int rounds;
  int shots;
};

class ReleaseTest : public EngineFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, FiresOnlyWithRoundsLeft) {
  auto& aim = Create("Shooter").AddComponent<HittingBehaviour>();
  aim.remainingAmmo = GetParam().rounds;
  aim.shootCount = 2;  // shots earlier in the round
  Step();
  ScriptedInput& script = Input::Script();
  const int first = script.NextFrame();
  script.PressKey(first, Key::Space).ReleaseKey(first + 2, Key::Space);
  Step(4);
  EXPECT_EQ(aim.shootCount, 2 + GetParam().shots);
  EXPECT_EQ(aim.state, GetParam().shots ? HittingBehaviour::State::Waiting
                                        : HittingBehaviour::State::ReadyToShoot);
}

INSTANTIATE_TEST_SUITE_P(Rounds, ReleaseTest,
                         ::testing::Values(ReleaseCase{"OneLeft", 1, 1},
                                           ReleaseCase{"NoneLeft", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class TurningAim final : public HittingBehaviour {
 public:
  using HittingBehaviour::TurnWithinLimits;
};

struct TurnCase {
  const char* name;
  Vec2 drag;  // degrees about the right axis, then about up
  Vec2 reached;
};

class AimLimitTest : public EngineFixture, public ::testing::WithParamInterface<TurnCase> {};

// An angle as it reads from the aim's start, in (-180, 180].
float FromStart(float degrees) {
  const float wrapped = std::fmod(degrees + 180.0f, 360.0f);
  return (wrapped <= 0.0f ? wrapped + 360.0f : wrapped) - 180.0f;
}

TEST_P(AimLimitTest, TurnsNoFurtherThanTheLimitsOnEitherSide) {
  auto& aim = Create("Shooter").AddComponent<TurningAim>();
  aim.initialRotation = Vec3(0.0f);
  aim.rotationVector = GetParam().drag;
  aim.TurnWithinLimits(aim.GetTransform());
  const Vec3 euler = aim.GetTransform().EulerAnglesWorld();
  EXPECT_NEAR(FromStart(euler.x), GetParam().reached.x, 0.01f);
  EXPECT_NEAR(FromStart(euler.y), GetParam().reached.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Drags, AimLimitTest,
                         ::testing::Values(TurnCase{"WithinThem", {10.0f, -30.0f}, {10.0f, -30.0f}},
                                           TurnCase{"TooFarDown", {35.0f, 0.0f}, {20.0f, 0.0f}},
                                           TurnCase{"TooFarUp", {-35.0f, 0.0f}, {-20.0f, 0.0f}},
                                           TurnCase{"TooFarRight", {0.0f, 90.0f}, {0.0f, 60.0f}},
                                           TurnCase{"TooFarLeft", {0.0f, -90.0f}, {0.0f, -60.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
