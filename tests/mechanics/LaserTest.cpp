/*
 * Checks where the laser's line ends, first with only a wall on a layer outside its mask, then
 * with a second wall on the ground layer.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "mechanics/Laser.h"
#include "platform/render/LineRenderer.h"

namespace bp::test {
namespace {

using LaserTest = ShotFixture;

TEST_F(LaserTest, EndsOnTheFirstThingOnItsLayersOrFarAway) {
  GameObject& pointer = Create("Laser");
  pointer.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  auto& line = pointer.AddComponent<LineRenderer>();
  auto& laser = pointer.AddComponent<Laser>();
  laser.layers = LayerMask::Of(Layers::kGround);
  GameObject& ignored = Wall(4.0f);
  ignored.SetLayer(Layers::kDefault);
  Step();
  ASSERT_EQ(line.PositionCount(), 2);
  EXPECT_EQ(line.GetPosition(0), Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_NEAR(line.GetPosition(1).z, Laser::kReach, 1e-2f) << "walls on other layers are ignored";

  // The wall is centred at 9 and 0.5 deep, so its near face is at 9 - 0.25 = 8.75.
  Wall(9.0f).SetLayer(Layers::kGround);
  Step();
  EXPECT_NEAR(line.GetPosition(1).z, 8.75f, 1e-3f) << "the near face of the wall";
}

}  // namespace
}  // namespace bp::test
