#include "platform/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace bp::test {
namespace {

struct ShapeCase {
  PrimitiveShape shape;
  const char* name;
  Vec3 size;
};

class PrimitivesTest : public ::testing::TestWithParam<std::tuple<ShapeCase, int>> {};

// Every shape at every detail is convex: each triangle's winding normal must point away
// from the centre, and each vertex normal outwards, or culling would show the inside.
// No triangle is without area (at a pole or an apex): it would cost a draw for nothing.
TEST_P(PrimitivesTest, IsClosedOutwardWoundAndOfTheUnitSize) {
  const auto& [c, detail] = GetParam();
  const MeshPtr mesh = PrimitiveMesh(c.shape, detail);
  ASSERT_FALSE(mesh->Indices().empty());
  const auto& v = mesh->Vertices();
  const auto& idx = mesh->Indices();
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    const Vec3 a = v[idx[i]].position;
    const Vec3 b = v[idx[i + 1]].position;
    const Vec3 cc = v[idx[i + 2]].position;
    const Vec3 winding = glm::cross(b - a, cc - a);
    ASSERT_GT(glm::length(winding), 1e-7f) << c.name << " triangle " << i / 3;
    EXPECT_GT(glm::dot(winding, (a + b + cc) / 3.0f), 0.0f) << c.name << " triangle " << i / 3;
  }
  for (const Vertex& vertex : v) {
    EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << c.name;
    if (glm::length(vertex.position) > 1e-4f) {
      EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-4f) << c.name;
    }
  }
  const Vec3 size = mesh->LocalBounds().max - mesh->LocalBounds().min;
  // Coarse polygons sit inside their circle: between the corners they fall short of it.
  const float inscribed = std::cos(kPi / static_cast<float>(DetailSides(c.shape, detail)));
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_LE(size[axis], c.size[axis] + 1e-3f) << c.name << " axis " << axis;
    EXPECT_GE(size[axis], c.size[axis] * inscribed - 1e-3f) << c.name << " axis " << axis;
  }
  EXPECT_LT(glm::length(mesh->LocalBounds().Center()), 1e-5f) << c.name;
}

const ShapeCase kShapes[] = {
    {PrimitiveShape::Box, "box", {1, 1, 1}},
    {PrimitiveShape::Sphere, "sphere", {1, 1, 1}},
    {PrimitiveShape::Capsule, "capsule", {1, 2, 1}},
    {PrimitiveShape::Cylinder, "cylinder", {1, 2, 1}},
    {PrimitiveShape::Cone, "cone", {1, 1, 1}},
    {PrimitiveShape::RoundedBox, "rounded box", {1, 1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitivesTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Range(0, kPrimitiveDetails)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           std::erase(name, ' ');
                           return name + "_detail" + std::to_string(std::get<1>(info.param));
                         });

class DetailsTest : public ::testing::TestWithParam<ShapeCase> {};

// Each detail costs more triangles than the one below it, and the finest is the shape's
// full look, the mesh every renderer of it starts with.
TEST_P(DetailsTest, FinerDetailsHoldMoreTriangles) {
  const ShapeCase& c = GetParam();
  ASSERT_TRUE(HasDetails(c.shape));
  for (int detail = 1; detail < kPrimitiveDetails; ++detail) {
    EXPECT_GT(PrimitiveMesh(c.shape, detail)->Indices().size(),
              PrimitiveMesh(c.shape, detail - 1)->Indices().size())
        << c.name << " detail " << detail;
  }
  EXPECT_EQ(PrimitiveMesh(c.shape), PrimitiveMesh(c.shape, kFinestDetail));
  EXPECT_EQ(PrimitiveMesh(c.shape, kFinestDetail + 5), PrimitiveMesh(c.shape, kFinestDetail));
}

INSTANTIATE_TEST_SUITE_P(RoundShapes, DetailsTest, ::testing::ValuesIn(kShapes + 1, kShapes + 6),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

// A rounded edge is as round as its sides say: each step turns the normal by the same
// angle, an eighth of a turn over 8 x steps sides, and the coarsest is a plain box.
TEST(RoundedBoxTest, EdgesTurnInEvenSteps) {
  EXPECT_EQ(PrimitiveMesh(PrimitiveShape::RoundedBox, 0), PrimitiveMesh(PrimitiveShape::Box));
  for (int detail = 1; detail < kPrimitiveDetails; ++detail) {
    const float step = 360.0f / static_cast<float>(DetailSides(PrimitiveShape::RoundedBox, detail));
    for (const Vertex& vertex : PrimitiveMesh(PrimitiveShape::RoundedBox, detail)->Vertices()) {
      const Vec3 n = vertex.normal;
      if (std::abs(n.z) > 1e-4f) continue;  // the edges along Z turn in the XY plane
      const float degrees = std::atan2(std::abs(n.y), std::abs(n.x)) * kRadToDeg;
      const float steps = degrees / step;
      EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "detail " << detail << " at " << degrees;
    }
  }
}

TEST(BoxTest, HasOneDetail) {
  EXPECT_FALSE(HasDetails(PrimitiveShape::Box));
  EXPECT_EQ(PrimitiveMesh(PrimitiveShape::Box, 0), PrimitiveMesh(PrimitiveShape::Box));
}

TEST(PlaneTest, FacesUpAndIsSharedBetweenCalls) {
  const MeshPtr plane = PrimitiveMesh(PrimitiveShape::Plane);
  EXPECT_EQ(plane, PrimitiveMesh(PrimitiveShape::Plane));
  const auto& v = plane->Vertices();
  const auto& idx = plane->Indices();
  ASSERT_EQ(idx.size(), 6u);
  EXPECT_GT(
      glm::cross(v[idx[1]].position - v[idx[0]].position, v[idx[2]].position - v[idx[0]].position)
          .y,
      0.0f);
}

}  // namespace
}  // namespace bp::test
