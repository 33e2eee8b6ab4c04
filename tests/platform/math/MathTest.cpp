#include "platform/math/Math.h"

#include <gtest/gtest.h>

namespace bp {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathTest, PositiveYawTurnsForwardTowardsRightSeenFromAbove) {
  ExpectNear(Euler(0, 90, 0) * axis::Forward, axis::Right);
  ExpectNear(Euler(0, -90, 0) * axis::Forward, -axis::Right);
  ExpectNear(AngleAxis(90, axis::Up) * axis::Forward, axis::Right);
}

TEST(MathTest, PositivePitchTiltsForwardDownAndRollTiltsUpLeft) {
  ExpectNear(Euler(90, 0, 0) * axis::Forward, -axis::Up);
  ExpectNear(Euler(0, 0, 90) * axis::Up, -axis::Right);
}

TEST(MathTest, EulerAppliesRollThenPitchThenYaw) {
  // Roll 90 takes up to -X; pitch leaves -X alone; yaw 90 takes -X to +Z.
  ExpectNear(Euler(30, 90, 90) * axis::Up, axis::Forward);
  // Pitch 90 takes forward to down; yaw does not move down.
  ExpectNear(Euler(90, 45, 0) * axis::Forward, -axis::Up);
}

TEST(MathTest, EulerAnglesRoundTrip) {
  const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 315}};
  for (const Vec3& angles : cases) {
    const Quat q = Euler(angles);
    const Quat back = Euler(EulerAngles(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << angles.x << "," << angles.y;
  }
  ExpectNear(EulerAngles(Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
  ExpectNear(EulerAngles(Euler(0, -90, 0)), {0, 270, 0}, 1e-3f);
}

TEST(MathTest, LookRotationPointsForwardAlongTheDirection) {
  ExpectNear(LookRotation(axis::Right) * axis::Forward, axis::Right);
  ExpectNear(LookRotation(axis::Right) * axis::Up, axis::Up);
  ExpectNear(LookRotation({0, 0, -5}) * axis::Right, -axis::Right);
  ExpectNear(LookRotation(axis::Up) * axis::Forward, axis::Up);
  ExpectNear(LookRotation({0, 0, 0}) * axis::Forward, axis::Forward);
}

TEST(MathTest, SignedAngleIsPositiveClockwiseAboutTheAxis) {
  EXPECT_NEAR(SignedAngle(axis::Forward, axis::Right, axis::Up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(axis::Forward, -axis::Right, axis::Up), -90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(axis::Forward, {1, 0, 1}, axis::Up), 45.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(axis::Forward, {0, 0, 0}, axis::Up), 0.0f, 1e-4f);
}

TEST(MathTest, ClampAngleMovesTheWindowToTheAngleTurn) {
  struct Case {
    float angle, min, max, expected;
  };
  const Case cases[] = {
      {350, -60, 60, 350}, {90, -60, 60, 60},   {-90, -60, 60, -60},
      {30, -60, 60, 30},   {400, -60, 60, 400}, {200, -60, 60, 300},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
  }
}

TEST(MathTest, LerpClampsAndDeltaAngleTakesTheShortWay) {
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.5f), 3);
  EXPECT_FLOAT_EQ(Lerp(2, 4, 2), 4);
  EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 2), 6);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
}

}  // namespace
}  // namespace bp
