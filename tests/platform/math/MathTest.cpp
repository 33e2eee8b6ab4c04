/*
 * Pins down the conventions of the math helpers: which way each angle turns, the order in which
 * Euler combines its turns, and how angles wrap, clamp and interpolate. Rotations are mostly
 * checked by turning an axis vector and looking where it lands. Where two quaternions are
 * compared, the absolute dot product is used, since q and -q are the same rotation.
 */
#include "platform/math/Math.h"

#include <gtest/gtest.h>

#include <cstring>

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

// Animation and physics feed Euler's results onwards, so a faster Euler must give the
// very bits of the three turns it stands for.
TEST(MathTest, EulerIsBitForBitItsThreeTurns) {
  // The inputs include negative zeros, tiny angles and angles of a full turn or more, where a
  // shortcut is likeliest to differ in sign or in the last bit.
  const Vec3 cases[] = {{0, 0, 0},      {-0.0f, 0, 0},    {0, -0.0f, -0.0f}, {1e-30f, 0, 0},
                        {0, 1e-7f, 0},  {-37.5f, 0, 0},   {0, 90, 0},        {0, 0, 180},
                        {12, -200, 77}, {720, 0, -359.9f}};
  for (const Vec3& a : cases) {
    const Quat expected =
        AngleAxis(a.y, axis::Up) * AngleAxis(a.x, axis::Right) * AngleAxis(a.z, axis::Forward);
    const Quat actual = Euler(a);
    // Compared as bytes because == treats 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(Quat)), 0)
        << a.x << ", " << a.y << ", " << a.z << ": " << actual.w << " " << actual.x << " "
        << actual.y << " " << actual.z;
  }
}

TEST(MathTest, EulerAnglesRoundTrip) {
  const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 315}};
  for (const Vec3& angles : cases) {
    const Quat q = Euler(angles);
    // Different angle triples can describe one rotation, so the round trip is judged by the
    // rotation rebuilt from the angles and not by the angles themselves.
    const Quat back = Euler(EulerAngles(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << angles.x << "," << angles.y;
  }
  ExpectNear(EulerAngles(Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
  // A negative angle comes back as its positive equivalent, -90 as 270.
  ExpectNear(EulerAngles(Euler(0, -90, 0)), {0, 270, 0}, 1e-3f);
}

TEST(MathTest, LookRotationPointsForwardAlongTheDirection) {
  ExpectNear(LookRotation(axis::Right) * axis::Forward, axis::Right);
  ExpectNear(LookRotation(axis::Right) * axis::Up, axis::Up);
  // The direction need not have unit length, and facing backwards puts the right axis at -X.
  ExpectNear(LookRotation({0, 0, -5}) * axis::Right, -axis::Right);
  // Looking straight up is parallel to the usual up vector, which therefore cannot fix the roll;
  // only the forward direction is checked.
  ExpectNear(LookRotation(axis::Up) * axis::Forward, axis::Up);
  // A zero direction has no heading and must give the unturned forward instead of NaN.
  ExpectNear(LookRotation({0, 0, 0}) * axis::Forward, axis::Forward);
}

// A camera turning from a top-down view to one behind a runner: a plain slerp rolls the
// horizon on the way.
TEST(MathTest, LevelSlerpTurnsWithoutRollingTheHorizon) {
  struct Case {
    const char* name;
    Quat from;
    Quat to;
  };
  const Case cases[] = {
      {"top-down to behind", Euler(90, 160, 0), Euler(20, 0, 0)},
      {"behind to top-down", Euler(15, 350, 0), Euler(90, 200, 0)},
      {"across north", Euler(-10, 350, 0), Euler(30, 10, 0)},
  };
  for (const Case& c : cases) {
    // 0.125 is exact in binary, so the loop does reach t = 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
      const Quat q = LevelSlerp(c.from, c.to, t);
      // The horizon is level exactly when the right axis has no vertical part.
      EXPECT_NEAR((q * axis::Right).y, 0.0f, 1e-4f) << c.name << " at " << t;
    }
    EXPECT_NEAR(std::abs(glm::dot(LevelSlerp(c.from, c.to, 0.0f), c.from)), 1.0f, 1e-4f) << c.name;
    EXPECT_NEAR(std::abs(glm::dot(LevelSlerp(c.from, c.to, 1.0f), c.to)), 1.0f, 1e-4f) << c.name;
  }
  // Without this contrast the cases might be ones where a plain slerp stays level too, and the
  // loop above would prove nothing.
  EXPECT_GT(std::abs((Slerp(cases[0].from, cases[0].to, 0.5f) * axis::Right).y), 0.1f)
      << "the case shows the roll a slerp makes";
  // The yaw takes the short way round: 350 to 10 passes north, not south.
  ExpectNear(LevelSlerp(cases[2].from, cases[2].to, 0.5f) * axis::Forward,
             Euler(10, 0, 0) * axis::Forward);
  // A view that rolls on purpose keeps its roll: as a slerp.
  const Quat tilted = Euler(0, 0, 30);
  // `tilted` starts with a roll of 30, so there is no level horizon to keep and the result must
  // match Slerp.
  EXPECT_NEAR(std::abs(glm::dot(LevelSlerp(tilted, Euler(0, 90, 0), 0.5f),
                                Slerp(tilted, Euler(0, 90, 0), 0.5f))),
              1.0f, 1e-5f);
}

TEST(MathTest, SignedAngleIsPositiveClockwiseAboutTheAxis) {
  EXPECT_NEAR(SignedAngle(axis::Forward, axis::Right, axis::Up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(axis::Forward, -axis::Right, axis::Up), -90.0f, 1e-4f);
  // The vectors need not be unit length: (1, 0, 1) lies halfway between forward and right.
  EXPECT_NEAR(SignedAngle(axis::Forward, {1, 0, 1}, axis::Up), 45.0f, 1e-4f);
  // A zero vector has no direction, and the answer is 0, not NaN.
  EXPECT_NEAR(SignedAngle(axis::Forward, {0, 0, 0}, axis::Up), 0.0f, 1e-4f);
}

TEST(MathTest, ClampAngleMovesTheWindowToTheAngleTurn) {
  struct Case {
    float angle, min, max, expected;
  };
  // The window repeats every 360 degrees and the copy nearest the angle is used. For 200 that is
  // [300, 420], since 300 is 100 away and 60 is 140 away, so the result is 300. 350 and 400
  // already lie in that copy and stay as they are.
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
  // The plain difference is 10 - 350 = -340; a full turn added gives the short way, 20.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  // Only 1 is left to go, so the step of 3 stops at the target instead of passing it.
  EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
}

}  // namespace
}  // namespace bp
