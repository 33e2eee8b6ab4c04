#include "platform/render/PrimitiveDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The farthest the true quarter ellipse of semi-axes a, b lies from the mesh's sides, which
// join points at even steps of the round's own angle; measured by sampling.
float MeasuredEdgeError(float a, float b, int detail) {
  const int sides = DetailSides(PrimitiveShape::RoundedBox, detail);
  const auto at = [&](float angle) { return Vec2{a * std::cos(angle), b * std::sin(angle)}; };
  if (sides == 4) {
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i <= 4000; ++i) {
      nearest = std::min(nearest, glm::length(at(0.5f * kPi * i / 4000.0f) - Vec2{a, b}));
    }
    return nearest;
  }
  const float step = 2.0f * kPi / static_cast<float>(sides);
  float worst = 0.0f;
  for (int side = 0; side < sides / 4; ++side) {
    const Vec2 p = at(step * side);
    const Vec2 q = at(step * (side + 1));
    const Vec2 normal = glm::normalize(Vec2{q.y - p.y, p.x - q.x});
    for (int i = 0; i <= 200; ++i) {
      const float angle = step * (side + i / 200.0f);
      worst = std::max(worst, std::abs(glm::dot(at(angle) - p, normal)));
    }
  }
  return worst;
}

struct EllipseCase {
  const char* name;
  float a, b;
};

class RoundedEdgeErrorTest : public ::testing::TestWithParam<EllipseCase> {};

// Never less than the true gap (else an outline could stray past a pixel), and close to it,
// so flat rounds are not drawn finer than they need.
TEST_P(RoundedEdgeErrorTest, BoundsTheGapBetweenTheRoundAndTheMeshTightly) {
  const EllipseCase& c = GetParam();
  for (int detail = 0; detail <= kFinestDetail; ++detail) {
    const float measured = MeasuredEdgeError(c.a, c.b, detail);
    const float bound = RoundedEdgeError(c.a, c.b, detail);
    EXPECT_GE(bound, measured * 0.999f) << detail;
    EXPECT_EQ(RoundedEdgeError(c.b, c.a, detail), bound) << detail;
    if (detail > 0) {
      EXPECT_LE(bound, measured * 1.05f) << detail;
    }
  }
}

// The track's ends (1.2 m across, 13.5 m along), its edge strips, a shoe.
INSTANTIATE_TEST_SUITE_P(Rounds, RoundedEdgeErrorTest,
                         ::testing::Values(EllipseCase{"circle", 0.3f, 0.3f},
                                           EllipseCase{"track_end", 1.2f, 13.5f},
                                           EllipseCase{"thin_strip_end", 0.03f, 13.5f},
                                           EllipseCase{"shoe_toe", 0.015f, 0.04f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pixels per metre as a camera at `eye` sees the nearest point of a segment, 1000 at 1 m.
SegmentPixels SeenFrom(Vec3 eye) {
  return [eye](Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float t = std::clamp(glm::dot(eye - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return 1000.0f / std::max(glm::length(from + along * t - eye), 1e-3f);
  };
}

// A long track seen from afar is judged by its edges, not its length: coarser than its
// length alone would allow, finer when the eye comes near its end, and never past a pixel.
TEST(RoundedBoxDetailTest, ALongTrackFollowsItsEdgesWhereTheyComeNearest) {
  const Vec3 size{8.0f, 0.2f, 90.0f};
  const Mat4 track = Compose(Vec3{0.0f, 0.0f, 45.0f}, IdentityRotation(), size);
  const Vec3 farAbove{0.0f, 150.0f, 45.0f};
  const int far = RoundedBoxDetail(track, SeenFrom(farAbove));
  const float lengthRadius = CurveRadius(PrimitiveShape::RoundedBox, track);
  EXPECT_LT(far,
            DetailForScreenRadius(PrimitiveShape::RoundedBox, lengthRadius * 1000.0f / 150.0f));
  EXPECT_GT(RoundedBoxDetail(track, SeenFrom({4.0f, 3.0f, 92.0f})), far) << "near its far end";

  // Where the round of the track's near end meets its side, the round comes nearest: within a
  // pixel there, and the next coarser detail would not be.
  const float pixels = 1000.0f / glm::length(Vec3{4.0f, 0.1f, 13.5f} - farAbove);
  const Vec3 round = kRoundedBoxRadius * size;
  EXPECT_LE(RoundedEdgeError(round.x, round.z, far) * pixels, 1.0f);
  if (far > 0) {
    EXPECT_GT(RoundedEdgeError(round.x, round.z, far - 1) * pixels, 1.0f);
  }
}

TEST(RoundedBoxDetailTest, ABoxNothingOfWhichIsSeenTakesTheCoarsest) {
  EXPECT_EQ(RoundedBoxDetail(Mat4{1.0f}, [](Vec3, Vec3) { return 0.0f; }), 0);
}

}  // namespace
}  // namespace bp::test
