/*
 * Checks the geometry helpers for ribbons: EvenStops, which places points at equal distances along
 * a polyline, and AppendDot, which adds a flat disc turned to the viewpoint. The stops are
 * compared with positions worked out by hand, the disc by the properties its vertices and indices
 * must have.
 */
#include "platform/render/Ribbon.h"

#include <gtest/gtest.h>

#include <vector>

namespace bp::test {
namespace {

struct StopsCase {
  const char* name;
  std::vector<Vec3> points;
  float spacing;
  std::vector<Vec3> expected;
};

TEST(EvenStopsTest, FallEveryStepAlongTheLineWhateverItsPoints) {
  // Distance carries over from one segment to the next. Round the corner, the stop at 4 m uses up
  // the 3 m along Z and goes 1 m along X, to {1, 0, 3}. A repeated point adds no length and no
  // second stop, and a line without length or a zero spacing gives no stops at all.
  const StopsCase cases[] = {
      {"straight, ending on a stop",
       {{0, 0, 0}, {0, 0, 4}},
       2.0f,
       {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}},
      {"straight, ending between stops", {{0, 0, 0}, {0, 0, 3}}, 2.0f, {{0, 0, 0}, {0, 0, 2}}},
      // Points close at the start and far apart later, as a ball's arc sampled in time.
      {"uneven points",
       {{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 1}, {0, 0, 6}},
       2.0f,
       {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}}},
      {"round a corner",
       {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}},
       2.0f,
       {{0, 0, 0}, {0, 0, 2}, {1, 0, 3}, {3, 0, 3}}},
      {"a repeated point",
       {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 2}},
       1.0f,
       {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
      {"no spacing", {{0, 0, 0}, {0, 0, 3}}, 0.0f, {}},
      {"no length", {{1, 2, 3}, {1, 2, 3}}, 1.0f, {}},
      {"a single point", {{1, 2, 3}}, 1.0f, {}},
  };
  for (const StopsCase& c : cases) {
    const std::vector<PolylineStop> stops = EvenStops(c.points, c.spacing);
    // Sizes must match before the loop indexes both lists.
    ASSERT_EQ(stops.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      EXPECT_NEAR(glm::distance(stops[i].position, c.expected[i]), 0.0f, 1e-4f)
          << c.name << ", stop " << i;
    }
  }
}

TEST(EvenStopsTest, EachStopKnowsHowFarAlongTheLineItIs) {
  const std::vector<Vec3> corner{{0, 0, 0}, {0, 0, 3}, {5, 0, 3}};  // 8 long
  const std::vector<PolylineStop> stops = EvenStops(corner, 2.0f);
  ASSERT_EQ(stops.size(), 5u);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // The position along the line is a fraction of its full length, not metres: 2 m steps on 8 m
    // give 0, 0.25, 0.5, 0.75 and 1.
    EXPECT_FLOAT_EQ(stops[i].along, 0.25f * static_cast<float>(i)) << "stop " << i;
  }
}

TEST(AppendDotTest, IsARoundDiscOfItsDiameterFacingTheViewpoint) {
  RibbonGeometry geometry;
  geometry.vertices.push_back({Vec3{9.0f}, Vec4{1.0f}});  // already there: indices go after it
  const Vec3 centre{1.0f, 2.0f, 3.0f};
  const Vec3 viewpoint{1.0f, 2.0f, -7.0f};
  AppendDot(geometry, centre, 0.5f, viewpoint, Color::White());
  ASSERT_GT(geometry.vertices.size(), 8u);
  // Index 0 is the vertex added beforehand, so the disc's centre comes at 1 and its rim from 2 on.
  EXPECT_EQ(geometry.vertices[1].position, centre);
  for (std::size_t i = 2; i < geometry.vertices.size(); ++i) {
    const Vec3 rim = geometry.vertices[i].position;
    EXPECT_NEAR(glm::distance(rim, centre), 0.25f, 1e-5f) << "rim vertex " << i;
    // A zero dot product puts the rim point in the plane through the centre at right angles to the
    // line of sight.
    EXPECT_NEAR(glm::dot(rim - centre, viewpoint - centre), 0.0f, 1e-5f) << "rim vertex " << i;
  }
  EXPECT_EQ(geometry.indices.size() % 3, 0u);
  for (std::uint32_t index : geometry.indices) {
    // An index of 0 would tie a triangle to the earlier vertex, which happens if indices are not
    // offset by the vertices already there.
    EXPECT_GE(index, 1u);
    EXPECT_LT(index, geometry.vertices.size());
  }
}

}  // namespace
}  // namespace bp::test
