#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "mechanics/HeadshotTrigger.h"

namespace bp::test {
namespace {

// A runner whose head carries a headshot trigger a little larger than the limb.
class SpecialShotTest : public ShotFixture {
 protected:
  // The volume shares its centre with the limb but has radius 0.45 against 0.3, so for a runner at
  // z = 8 the bullet reaches it at 7.55, before the limb at 7.7.
  SpecialShotTrigger& Head(StandInRunner& runner, SpecialShotTrigger::Type type) {
    GameObject& head = scene->CreateObject("Head", &runner.GetTransform());
    head.SetLayer(Layers::kRagdoll);
    head.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& volume = head.AddComponent<SphereCollider>();
    volume.SetRadius(0.45f);
    volume.SetTrigger(true);
    auto& trigger = head.AddComponent<SpecialShotTrigger>();
    trigger.trigger = type;
    return trigger;
  }
};

TEST_F(SpecialShotTest, FirstBulletMarksTheShotAndLaterOnesAreIgnored) {
  StandInRunner& runner = Runner("Runner", {0.0f, 0.0f, 8.0f});
  SpecialShotTrigger& head = Head(runner, SpecialShotTrigger::Type::Buttshot);
  Step();
  Heard<MainGame::Shots::SpecialShotHit> hits;
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();
  EXPECT_TRUE(head.isShot);
  EXPECT_FALSE(head.IsEnabled());
  ASSERT_EQ(hits.events.size(), 1u);
  EXPECT_EQ(hits.events[0].type, static_cast<int>(SpecialShotTrigger::Type::Buttshot));

  // The second bullet flies the same line, but the disabled trigger must add no event.
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();
  EXPECT_EQ(hits.events.size(), 1u) << "a trigger fires once";
}

TEST_F(SpecialShotTest, TheShootersOwnHeadNeverCounts) {
  StandInRunner& shooter = Runner("Shooter", {0.0f, 0.0f, 8.0f});
  shooter.shooter = true;
  SpecialShotTrigger& head = Head(shooter, SpecialShotTrigger::Type::Headshot);
  Step();
  Heard<MainGame::Shots::SpecialShotHit> hits;
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();
  EXPECT_FALSE(head.isShot);
  EXPECT_TRUE(head.IsEnabled());
  EXPECT_TRUE(hits.events.empty());
}

}  // namespace
}  // namespace bp::test
