#include "platform/render/Primitives.h"

#include <gtest/gtest.h>

namespace bp::test {
namespace {

struct ShapeCase {
  PrimitiveShape shape;
  const char* name;
  Vec3 size;
};

class PrimitivesTest : public ::testing::TestWithParam<ShapeCase> {};

// Every shape is convex: each triangle's winding normal must point away from the centre,
// and each vertex normal outwards, or culling would show the inside.
TEST_P(PrimitivesTest, IsClosedOutwardWoundAndOfTheUnitSize) {
  const ShapeCase& c = GetParam();
  const MeshPtr mesh = PrimitiveMesh(c.shape);
  ASSERT_FALSE(mesh->Indices().empty());
  const auto& v = mesh->Vertices();
  const auto& idx = mesh->Indices();
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    const Vec3 a = v[idx[i]].position;
    const Vec3 b = v[idx[i + 1]].position;
    const Vec3 cc = v[idx[i + 2]].position;
    const Vec3 winding = glm::cross(b - a, cc - a);
    if (glm::length(winding) < 1e-7f) continue;  // pole slivers
    EXPECT_GT(glm::dot(winding, (a + b + cc) / 3.0f), 0.0f) << c.name << " triangle " << i / 3;
  }
  for (const Vertex& vertex : v) {
    EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << c.name;
    if (glm::length(vertex.position) > 1e-4f) {
      EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-4f) << c.name;
    }
  }
  const Vec3 size = mesh->LocalBounds().max - mesh->LocalBounds().min;
  EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
  EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
  EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
  EXPECT_EQ(mesh->LocalBounds().Center(), Vec3(0.0f)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitivesTest,
    ::testing::Values(ShapeCase{PrimitiveShape::Box, "box", {1, 1, 1}},
                      ShapeCase{PrimitiveShape::Sphere, "sphere", {1, 1, 1}},
                      ShapeCase{PrimitiveShape::Capsule, "capsule", {1, 2, 1}},
                      ShapeCase{PrimitiveShape::Cylinder, "cylinder", {1, 2, 1}},
                      ShapeCase{PrimitiveShape::Cone, "cone", {1, 1, 1}},
                      ShapeCase{PrimitiveShape::RoundedBox, "rounded box", {1, 1, 1}}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::erase(name, ' ');
      return name;
    });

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
