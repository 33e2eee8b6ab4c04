#include "platform/render/PrimitiveDetail.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"

namespace bp::test {
namespace {

// How far a polygon of the detail's sides strays from its circle of `radius`.
float OutlineError(int detail, float radius) {
  return radius * (1.0f - std::cos(kPi / static_cast<float>(DetailSegments(detail))));
}

// Across the sizes the game shows, the chosen detail keeps the outline within a pixel,
// and the next coarser one would not have.
TEST(PrimitiveDetailTest, ChoosesTheCoarsestDetailWhoseOutlineStaysWithinAPixel) {
  for (float radius = 0.25f; radius < 16.0f; radius *= 1.1f) {
    const int detail = DetailForScreenRadius(radius);
    EXPECT_LE(OutlineError(detail, radius), 1.0f) << radius << " px";
    if (detail > 0) {
      EXPECT_GT(OutlineError(detail - 1, radius), 1.0f) << radius << " px";
    }
  }
}

TEST(PrimitiveDetailTest, TinyPartsTakeTheCoarsestAndLargeOnesTheFinest) {
  EXPECT_EQ(DetailForScreenRadius(0.0f), 0);
  EXPECT_EQ(DetailForScreenRadius(3.0f), 0);
  EXPECT_EQ(DetailForScreenRadius(200.0f), kFinestDetail);
}

struct CurveCase {
  const char* name;
  PrimitiveShape shape;
  Vec3 scale;
  float radius;
};

class CurveRadiusTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveRadiusTest, CountsTheAxesTheShapeCurvesAlong) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(CurveRadius(c.shape, Compose(Vec3{5.0f}, Euler(0.0f, 40.0f, 0.0f), c.scale)),
              c.radius, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CurveRadiusTest,
    ::testing::Values(
        CurveCase{"sphere_by_its_largest_axis", PrimitiveShape::Sphere, {1, 3, 2}, 1.5f},
        CurveCase{"long_rod_by_its_thickness", PrimitiveShape::Cylinder, {0.2f, 10, 0.1f}, 0.1f},
        CurveCase{"cone_by_its_base", PrimitiveShape::Cone, {2, 5, 1}, 1.0f},
        CurveCase{"rounded_box_by_its_edges", PrimitiveShape::RoundedBox, {1, 2, 1}, 0.3f},
        CurveCase{"box_has_no_curves", PrimitiveShape::Box, {4, 4, 4}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PixelsPerUnitTest, HalvesAtTwiceTheDistanceAndIsUnboundedAtTheEye) {
  const Mat4 projection = PerspectiveProjection(60.0f, 0.5f, 0.3f, 500.0f);
  // A 60 degree view 1170 px tall spans 2 tan(30 deg) = 1.155 m at 1 m.
  EXPECT_NEAR(PixelsPerUnit(projection, 1.0f, 1170), 1170.0f / 1.1547f, 0.5f);
  EXPECT_NEAR(PixelsPerUnit(projection, 20.0f, 1170), PixelsPerUnit(projection, 10.0f, 1170) / 2,
              1e-3f);
  EXPECT_TRUE(std::isinf(PixelsPerUnit(projection, 0.0f, 1170)));
}

}  // namespace
}  // namespace bp::test
