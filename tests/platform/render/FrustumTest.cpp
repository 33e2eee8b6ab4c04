#include "platform/render/Frustum.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"

namespace bp::test {
namespace {

struct SphereCase {
  const char* name;
  Vec3 center;
  float radius;
  bool seen;
};

class FrustumTest : public ::testing::TestWithParam<SphereCase> {};

// A camera at the origin looking down +Z: 60 degrees tall, square, 1 to 100 m.
TEST_P(FrustumTest, KeepsWhatTheViewCanSeeAndWhatGrazesIt) {
  const Frustum frustum(PerspectiveProjection(60.0f, 1.0f, 1.0f, 100.0f) *
                        LookFromPose(Vec3{0.0f}, IdentityRotation()));
  const SphereCase& c = GetParam();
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
  EXPECT_NEAR(sphere.radius, std::sqrt(0.75f) * 4.0f, 1e-5f);
}

}  // namespace
}  // namespace bp::test
