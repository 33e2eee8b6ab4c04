/*
 * Checks Frustum against spheres, swept spheres and segments, and WorldSphere, which turns a box
 * and its model matrix into a bounding sphere. The frustum suites build the same view in each test
 * body and take geometry and expected answer from a case struct, so the expected numbers hold for
 * that view alone. A change to its angle, aspect or planes means working the cases out again.
 */
#include "platform/render/Frustum.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/render/Camera.h"

namespace bp::test {
namespace {

struct SphereCase {
  // Becomes part of the GoogleTest name, so it must be unique within its suite and use only
  // letters, digits and underscores.
  const char* name;
  Vec3 center;
  float radius;
  bool seen;
};

class FrustumTest : public ::testing::TestWithParam<SphereCase> {};

// A camera at the origin looking down +Z: 60 degrees tall, square, 1 to 100 m.
TEST_P(FrustumTest, KeepsWhatTheViewCanSeeAndWhatGrazesIt) {
  // The view is applied first and the projection second, so the frustum takes spheres in world
  // coordinates.
  const Frustum frustum(PerspectiveProjection(60.0f, 1.0f, 1.0f, 100.0f) *
                        LookFromPose(Vec3{0.0f}, IdentityRotation()));
  const SphereCase& c = GetParam();
  // At x 6.2, z 10 the centre lies 6.2 cos 30 - 10 sin 30 = 0.37 m outside the side plane, less
  // than the 0.5 m radius, so it counts as seen. At x 8 the gap is 1.93 m and it does not.
  EXPECT_EQ(frustum.Intersects({c.center, c.radius}), c.seen);
}

// At 10 m the view reaches tan(30 deg) * 10 = 5.77 m to each side.
INSTANTIATE_TEST_SUITE_P(
    Spheres, FrustumTest,
    ::testing::Values(SphereCase{"ahead", {0, 0, 10}, 0.5f, true},
                      SphereCase{"behind", {0, 0, -10}, 0.5f, false},
                      SphereCase{"beside", {8, 0, 10}, 0.5f, false},
                      SphereCase{"grazing_the_side", {6.2f, 0, 10}, 0.5f, true},
                      SphereCase{"above", {0, 7, 10}, 0.5f, false},
                      SphereCase{"beyond_the_far_plane", {0, 0, 101}, 0.5f, false},
                      SphereCase{"round_the_eye", {0, 0, 0}, 2.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SweptCase {
  const char* name;
  Vec3 center;
  // The way the light travels, from the caster towards its shadow: an overhead sun is {0, -1, 0}.
  // It need not be of unit length, as the test normalises it.
  Vec3 direction;
  bool touches;
};

class SweptFrustumTest : public ::testing::TestWithParam<SweptCase> {};

// The same view; a caster outside it counts when its shadow can reach into it.
TEST_P(SweptFrustumTest, KeepsWhatCanShadeTheView) {
  const Frustum frustum(PerspectiveProjection(60.0f, 1.0f, 1.0f, 100.0f) *
                        LookFromPose(Vec3{0.0f}, IdentityRotation()));
  const SweptCase& c = GetParam();
  EXPECT_EQ(frustum.IntersectsSwept({c.center, 0.5f}, glm::normalize(c.direction)), c.touches);
}

// The low sun carries the caster at x 20 across the view: at x 0 it has dropped 4 m, still within
// the 5.77 m reach. The one behind the eye starts outside the near plane, and its centre enters
// through the bottom of the view at about z 6.5.
INSTANTIATE_TEST_SUITE_P(
    Spheres, SweptFrustumTest,
    ::testing::Values(SweptCase{"inside", {0, 0, 10}, {0, -1, 0}, true},
                      SweptCase{"above_with_the_sun_overhead", {0, 20, 10}, {0, -1, 0}, true},
                      SweptCase{"beside_with_the_sun_overhead", {20, 0, 10}, {0, -1, 0}, false},
                      SweptCase{
                          "beside_with_the_sun_low_towards_it", {20, 0, 10}, {-1, -0.2f, 0}, true},
                      SweptCase{"beside_with_the_sun_low_away", {20, 0, 10}, {1, -0.2f, 0}, false},
                      SweptCase{"behind_with_the_sun_behind", {0, 2, -5}, {0, -0.5f, 1}, true},
                      SweptCase{"behind_with_the_sun_ahead", {0, 2, -5}, {0, -0.5f, -1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldSphereTest, GrowsWithTheLargestScaleAndMovesWithTheModel) {
  const Bounds unit{Vec3{-0.5f}, Vec3{0.5f}};
  const BoundingSphere sphere =
      WorldSphere(unit, Compose({3.0f, 0.0f, 0.0f}, IdentityRotation(), {1.0f, 4.0f, 2.0f}));
  EXPECT_EQ(sphere.center, Vec3(3.0f, 0.0f, 0.0f));
  // The half diagonal of the unit box is sqrt(0.75) = 0.866, and the largest scale, 4, makes it
  // 3.46. The stretched box itself needs only 2.29, so the sphere is a loose bound that still
  // holds under any rotation.
  EXPECT_NEAR(sphere.radius, std::sqrt(0.75f) * 4.0f, 1e-5f);
}

struct SegmentCase {
  const char* name;
  Vec3 from, to;
  // The visible part in the order from, to; nullopt when none of the segment is in view.
  std::optional<std::pair<Vec3, Vec3>> seen;
};

class FrustumClipTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(FrustumClipTest, KeepsOnlyThePartOfASegmentTheViewSees) {
  const Frustum frustum(PerspectiveProjection(60.0f, 1.0f, 1.0f, 100.0f) *
                        LookFromPose(Vec3{0.0f}, IdentityRotation()));
  const SegmentCase& c = GetParam();
  // In the corner case each end is outside a different plane. The segment passes the near plane at
  // z 1 with x 1.0, beyond the 0.58 m half width there, and gets inside the side plane only at z
  // 0.70, so the two kept stretches never overlap.
  const auto seen = frustum.Clip(c.from, c.to);
  // Stops the test on a mismatch, so past the return below both optionals hold a value.
  ASSERT_EQ(seen.has_value(), c.seen.has_value());
  if (!seen) return;
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(seen->first[axis], c.seen->first[axis], 1e-3f) << axis;
    EXPECT_NEAR(seen->second[axis], c.seen->second[axis], 1e-3f) << axis;
  }
}

// Along the view axis the frustum runs from 1 to 100 m; at 10 m it is 5.77 m to each side.
INSTANTIATE_TEST_SUITE_P(
    Segments, FrustumClipTest,
    ::testing::Values(
        SegmentCase{"inside", {0, 0, 5}, {0, 1, 20}, std::pair{Vec3{0, 0, 5}, Vec3{0, 1, 20}}},
        SegmentCase{"from_behind_the_eye_to_beyond_the_far_plane",
                    {0, 0, -30},
                    {0, 0, 130},
                    std::pair{Vec3{0, 0, 1}, Vec3{0, 0, 100}}},
        SegmentCase{"across_the_view",
                    {-20, 0, 10},
                    {20, 0, 10},
                    std::pair{Vec3{-5.7735f, 0, 10}, Vec3{5.7735f, 0, 10}}},
        SegmentCase{"wholly_beside", {8, 0, 5}, {12, 0, 10}, std::nullopt},
        SegmentCase{
            "past_the_corner_of_the_near_and_side_planes", {3, 0, 2}, {0, 0, 0.5f}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
