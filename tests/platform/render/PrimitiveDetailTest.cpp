#include "platform/render/PrimitiveDetail.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"

namespace bp::test {
namespace {

// How far a polygon of the detail's sides strays from its circle of `radius`; a rounded
// box's coarsest is square, its corners standing out by r (sqrt 2 - 1).
float OutlineError(PrimitiveShape shape, int detail, float radius) {
  if (shape == PrimitiveShape::RoundedBox && detail == 0) return radius * (std::sqrt(2.0f) - 1.0f);
  return radius * (1.0f - std::cos(kPi / static_cast<float>(DetailSides(shape, detail))));
}

class DetailChoiceTest : public ::testing::TestWithParam<PrimitiveShape> {};

// Across the sizes the game shows, the chosen detail keeps the outline within a pixel,
// and the next coarser one would not have.
TEST_P(DetailChoiceTest, ChoosesTheCoarsestDetailWhoseOutlineStaysWithinAPixel) {
  const PrimitiveShape shape = GetParam();
  for (float radius = 0.25f; radius < 60.0f; radius *= 1.1f) {
    const int detail = DetailForScreenRadius(shape, radius);
    if (detail < kFinestDetail) {
      EXPECT_LE(OutlineError(shape, detail, radius), 1.0f) << radius << " px";
    }
    if (detail > 0) {
      EXPECT_GT(OutlineError(shape, detail - 1, radius), 1.0f) << radius << " px";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DetailChoiceTest,
                         ::testing::Values(PrimitiveShape::Sphere, PrimitiveShape::RoundedBox));

TEST(PrimitiveDetailTest, TinyPartsTakeTheCoarsestAndLargeOnesTheFinest) {
  EXPECT_EQ(DetailForScreenRadius(PrimitiveShape::Capsule, 0.0f), 0);
  EXPECT_EQ(DetailForScreenRadius(PrimitiveShape::Capsule, 3.0f), 0);
  EXPECT_EQ(DetailForScreenRadius(PrimitiveShape::Capsule, 200.0f), kFinestDetail);
}

// A rounded box's edges have more sides than a sphere of the same detail, so it may
// stay coarser at the same size.
TEST(PrimitiveDetailTest, ARoundedBoxCountsItsOwnSides) {
  EXPECT_EQ(DetailForScreenRadius(PrimitiveShape::Sphere, 40.0f), kFinestDetail);
  EXPECT_EQ(DetailForScreenRadius(PrimitiveShape::RoundedBox, 40.0f), 2);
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
