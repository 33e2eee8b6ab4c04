/*
 * Checks three components that steer a transform from another object: one turns towards a target,
 * one holds an offset from its parent, and one trails a target along the ground. Each test places
 * the objects, runs frames and compares the resulting transform with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/EngineFixture.h"
#include "tournament/CameraHelpers.h"

namespace bp::test {
namespace {

struct LookCase {
  const char* what;
  bool restrictX;
  bool restrictY;
  Vec3 expectedEuler;
};

class LookAtTheTargetTest : public EngineFixture, public ::testing::WithParamInterface<LookCase> {};

// The target lies ahead-right and below: pitch down 45, yaw right 90 unrestricted.
TEST_P(LookAtTheTargetTest, TurnsToTheTargetHoldingTheRestrictedAngles) {
  const LookCase& c = GetParam();
  GameObject& goal = Create("Target");
  goal.GetTransform().SetPosition({5.0f, -5.0f, 0.0f});
  auto& look = Create("Looker").AddComponent<LookAtTheTarget>();
  look.target = &goal;
  look.restrictX = c.restrictX;
  look.restrictY = c.restrictY;
  Step();
  const Vec3 euler = look.GetTransform().LocalEulerAngles();
  // DeltaAngle compares around the circle, so 359.95 and 0 count as close; a plain difference
  // would fail there.
  EXPECT_NEAR(DeltaAngle(euler.x, c.expectedEuler.x), 0.0f, 0.1f);
  EXPECT_NEAR(DeltaAngle(euler.y, c.expectedEuler.y), 0.0f, 0.1f);
  EXPECT_NEAR(DeltaAngle(euler.z, c.expectedEuler.z), 0.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Restrict, LookAtTheTargetTest,
                         ::testing::Values(LookCase{"free", false, false, {45.0f, 90.0f, 0.0f}},
                                           LookCase{"no_pitch", true, false, {0.0f, 90.0f, 0.0f}},
                                           LookCase{"no_yaw", false, true, {45.0f, 0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.what); });

using PositionClamperTest = EngineFixture;

// The offset is added in world axes: (4, 0, 1) + (0, 2, -3) = (4, 2, -2). Had it turned with the
// parent's 90 degrees, the child would stand at (1, 2, 1).
TEST_F(PositionClamperTest, FollowsTheParentsPositionButNotItsTurns) {
  GameObject& parent = Create("Parent");
  GameObject& child = scene->CreateObject("Child", &parent.GetTransform());
  auto& clamp = child.AddComponent<PositionClamper>();
  clamp.relativeToParent = {0.0f, 2.0f, -3.0f};
  parent.GetTransform().SetPositionAndRotation({4.0f, 0.0f, 1.0f}, Euler(0.0f, 90.0f, 0.0f));
  Step();
  const Vec3 at = child.GetTransform().Position();
  EXPECT_NEAR(at.x, 4.0f, 1e-4f);
  EXPECT_NEAR(at.y, 2.0f, 1e-4f);
  EXPECT_NEAR(at.z, -2.0f, 1e-4f);
  EXPECT_NEAR(Angle(child.GetTransform().Forward(), axis::Forward), 0.0f, 0.01f);
}

class SmoothFollowTest : public EngineFixture {
 protected:
  // The member initializers have already created both objects, so this first frame runs with the
  // target and rate set and puts the rig at its start.
  SmoothFollowTest() {
    target.GetTransform().SetPosition({1.0f, 1.5f, 2.0f});
    follow.target = &target;
    follow.rate = 4.0f;
    Step();
  }
  Vec3 At() const { return follow.GetTransform().Position(); }

  GameObject& target = Create("Runner");
  SmoothFollow& follow = Create("Rig").AddComponent<SmoothFollow>();
};

TEST_F(SmoothFollowTest, StartsOnTheGroundUnderItsTarget) {
  EXPECT_LT(glm::distance(At(), Vec3(1.0f, 0.0f, 2.0f)), 1e-4f);
}

TEST_F(SmoothFollowTest, ClosesTheSameShareOfTheGapHoweverTheSecondIsCut) {
  target.GetTransform().SetPosition({1.0f, 3.0f, 12.0f});
  // 60 frames each leave e^(-4/60) of the gap, together e^-4, about 0.018, so z reaches about
  // 11.82.
  Step(60);
  // 1 - e^-4 of the 10 m gap in one second, and no rise with the target's jump.
  const float expected = 2.0f + 10.0f * (1.0f - std::exp(-4.0f));
  EXPECT_NEAR(At().z, expected, 0.01f);
  EXPECT_NEAR(At().y, 0.0f, 1e-4f);
  target.GetTransform().SetPosition({1.0f, 0.0f, 22.0f});
  const float from = At().z;
  // Ten frames of 0.1 s also make one second, so the same share must close although the steps are
  // six times longer.
  Step(10, 0.1);
  EXPECT_NEAR(At().z, from + (22.0f - from) * (1.0f - std::exp(-4.0f)), 0.01f);
}

}  // namespace
}  // namespace bp::test
