/*
 * Fires bullets at a runner with a special-shot trigger round its limb, then checks the trigger's
 * flag, its enabled state and the events published. Heard collects only while it lives, so it is
 * made before the shot.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"

namespace bp::test {
namespace {

using SpecialShotTest = ShotFixture;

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
