/*
 * Checks the geometry of the seat circle, the bottle, the gravestones and the kit that assembles
 * props from primitives. The seat tests call the placement functions directly for circles of five
 * to ten, while the others put templates or kit parts into the fixture's scene and read positions
 * back from the transforms. SeatRadius links the two groups: seats must lie at that distance from
 * the centre, and the height of the lying bottle is held against it.
 */
#include <gtest/gtest.h>

#include "content/props/BottleCircle.h"
#include "content/props/Gravestones.h"
#include "content/props/PropKit.h"
#include "platform/engine/Instantiate.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using CircleTest = bp::test::EngineFixture;

TEST(SeatTest, RadiusGrowsWithTheCircleAndTheSmallestIsWidened) {
  // One metre of circumference per seat gives count / 2π: about 1.59 m for ten and 0.95 m for six.
  // Five would get 0.80 m, so that radius is multiplied by 1.5 to about 1.19 m, which is wider
  // than the circle for six.
  EXPECT_FLOAT_EQ(SeatRadius(10), 10.0f / (2.0f * bp::kPi));
  EXPECT_FLOAT_EQ(SeatRadius(6), 6.0f / (2.0f * bp::kPi));
  EXPECT_FLOAT_EQ(SeatRadius(5), 1.5f * 5.0f / (2.0f * bp::kPi));
}

class SeatCountTest : public ::testing::TestWithParam<int> {};

TEST_P(SeatCountTest, SeatsLieOnTheCircleFacingTheCentre) {
  const int count = GetParam();
  const bp::Vec3 centre{2.0f, 0.5f, -1.0f};
  const std::vector<SeatPose> seats = SeatPlacements(count, centre);
  ASSERT_EQ(seats.size(), static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const SeatPose& seat = seats[static_cast<std::size_t>(i)];
    const bp::Vec3 fromCentre = seat.position - centre;
    EXPECT_NEAR(glm::length(fromCentre), SeatRadius(count), 1e-4f) << "seat " << i;
    EXPECT_NEAR(fromCentre.y, 0.0f, 1e-5f);
    const bp::Vec3 facing = bp::ForwardOf(seat.rotation);
    // Both vectors have length 1, so their dot product is 1 only when the seat looks straight at
    // the centre.
    EXPECT_NEAR(glm::dot(facing, -glm::normalize(fromCentre)), 1.0f, 1e-4f) << "seat " << i;
    // Evenly spaced, turning clockwise seen from above.
    const float yaw = bp::SignedAngle(bp::axis::Forward, fromCentre, bp::axis::Up);
    // DeltaAngle compares the angles modulo a full turn. Seat 4 of 5 belongs at 288 degrees, which
    // the signed angle reports as -72; a plain subtraction would be off by 360.
    EXPECT_NEAR(bp::DeltaAngle(yaw, 360.0f / static_cast<float>(count) * static_cast<float>(i)),
                0.0f, 1e-3f)
        << "seat " << i;
  }
  EXPECT_NEAR(seats[0].position.x, centre.x, 1e-5f) << "seat 0 is on the course side";
  EXPECT_GT(seats[0].position.z, centre.z);
}

// The end of Range is excluded, so the counts run from 5 to 10.
INSTANTIATE_TEST_SUITE_P(FiveToTen, SeatCountTest, ::testing::Range(5, 11));

TEST_F(CircleTest, TheBottleSpinsAboutYAndPointsAlongItsPivotsForward) {
  bp::GameObject& circle = bp::InstantiateIn(*scene, BottleCircleTemplate());
  bp::Transform* pivot = circle.GetTransform().Find(kBottlePivotName);
  ASSERT_NE(pivot, nullptr);
  const bp::Transform* cap = pivot->Find("Cap");
  const bp::Transform* glass = pivot->Find("Glass");
  ASSERT_NE(cap, nullptr);
  ASSERT_NE(glass, nullptr);
  EXPECT_GT(cap->Position().z, 0.3f) << "the neck points along +Z";
  EXPECT_NEAR(cap->Position().x, 0.0f, 1e-4f);
  const float capHeight = cap->Position().y;
  // Only the pivot is turned. The cap is its child, so it must swing from +Z to +X while its
  // height stays as measured before.
  pivot->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_GT(cap->Position().x, 0.3f) << "a quarter turn clockwise points it at +X";
  EXPECT_NEAR(cap->Position().y, capHeight, 1e-4f) << "spinning keeps it on the rug";
  EXPECT_LT(glass->Position().y, SeatRadius(5)) << "lying, not standing";
}

TEST_F(CircleTest, EveryGravestoneStandsOnTheGroundWithinASeat) {
  const std::vector<bp::Template> gravestones = GravestoneTemplates();
  ASSERT_GE(gravestones.size(), 3u);
  for (std::size_t i = 0; i < gravestones.size(); ++i) {
    bp::GameObject& stone = bp::InstantiateIn(*scene, gravestones[i]);
    const auto parts = stone.GetComponentsInChildren<bp::MeshRenderer>();
    ASSERT_GT(parts.size(), 3u) << "gravestone " << i;
    float top = 0.0f;
    for (const bp::MeshRenderer* part : parts) {
      // This is the origin of each part, not the extent of its mesh, so the limits below apply to
      // where parts are placed and `top` is the highest such origin.
      const bp::Vec3 at = part->GetTransform().Position();
      top = std::max(top, at.y);
      EXPECT_LT(std::abs(at.x), 0.45f) << "gravestone " << i << ": " << part->Owner().Name();
      EXPECT_LT(std::abs(at.z), 0.45f) << "gravestone " << i << ": " << part->Owner().Name();
      EXPECT_GE(at.y, 0.0f) << "gravestone " << i << ": " << part->Owner().Name();
    }
    EXPECT_GT(top, 0.18f) << "gravestone " << i << " shows above the grass";
    EXPECT_LT(top, 1.2f) << "gravestone " << i << " is lower than a character";
  }
}

TEST_F(CircleTest, PartsOfOneColourShareAMaterial) {
  PropKit kit;
  bp::Transform& root = Create("Props").GetTransform();
  // A and B differ in shape but share a colour, so they must get the same material; C shares A's
  // shape but not its colour. Three parts therefore leave two materials in the kit.
  auto& a = kit.Part(root, "A", bp::PrimitiveShape::Box, bp::Color::Hex(0xFF0000), {});
  auto& b = kit.Part(root, "B", bp::PrimitiveShape::Sphere, bp::Color::Hex(0xFF0000), {});
  auto& c = kit.Part(root, "C", bp::PrimitiveShape::Box, bp::Color::Hex(0x00FF00), {});
  const auto material = [](bp::GameObject& o) {
    return o.GetComponent<bp::MeshRenderer>()->SharedMaterial();
  };
  EXPECT_EQ(material(a), material(b));
  EXPECT_NE(material(a), material(c));
  EXPECT_EQ(kit.MaterialCount(), 2u);
}

TEST_F(CircleTest, ARodSpansItsTwoPoints) {
  PropKit kit;
  bp::Transform& root = Create("Props").GetTransform();
  const bp::Vec3 from{1.0f, 0.5f, -2.0f};
  const bp::Vec3 to{-0.5f, 2.0f, 1.0f};
  // The second pair points straight up, along the cylinder's own axis. No turn is needed there,
  // and a rotation axis taken from the cross product of the two directions would be zero, so the
  // case is checked by itself.
  for (const auto& [start, end] : {std::pair{from, to}, std::pair{from, from + bp::axis::Up}}) {
    bp::Transform& rod = kit.Part(root, "Rod", bp::PrimitiveShape::Cylinder, bp::Color::White(),
                                  Rod(start, end, 0.1f))
                             .GetTransform();
    // The unit cylinder runs from y = -1 to y = 1.
    EXPECT_LT(glm::distance(rod.TransformPoint({0.0f, -1.0f, 0.0f}), start), 1e-4f);
    EXPECT_LT(glm::distance(rod.TransformPoint({0.0f, 1.0f, 0.0f}), end), 1e-4f);
  }
}

}  // namespace
}  // namespace content
