#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bp::test
