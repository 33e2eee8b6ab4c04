/*
 * Checks the rifle itself: its cooldown, its display-only mode, the launch speed, aiming through
 * the crosshair and the ammunition count. Most of it is read straight from what Shoot returns,
 * null meaning a refused shot, and from the rifle's public fields. The aiming test needs a camera
 * and a crosshair in the scene, which it builds on top of the shared fixture.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "mechanics/AimPoint.h"
#include "mechanics/HittingBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace bp::test {
namespace {

using RifleTest = ShotFixture;

TEST_F(RifleTest, CooldownRefusesASecondShotInsideAThirdOfASecond) {
  rifle->fireRate = 3;
  ASSERT_NE(rifle->Shoot(true, 3333.0f, false), nullptr);
  // Three shots a second means a wait of 0.333 s. These 18 frames add up to 0.3 s, still too
  // early, and the 0.05 s below makes 0.35 s, which is enough.
  Step(18, 0.3 / 18);
  EXPECT_FALSE(rifle->canFire);
  EXPECT_EQ(rifle->Shoot(true, 3333.0f, false), nullptr);
  Step(4, 0.05 / 4);
  EXPECT_TRUE(rifle->canFire);
  EXPECT_NE(rifle->Shoot(true, 3333.0f, false), nullptr);
}

TEST_F(RifleTest, ADisplayModelNeitherFiresNorTurns) {
  rifle->onlyModel = true;
  const Quat before = rifle->GetTransform().Rotation();
  // The point lies to the side, so a rifle that obeyed would visibly change its rotation.
  rifle->LookAt({5.0f, 1.0f, 0.0f});
  EXPECT_EQ(rifle->Shoot(true, 3333.0f, false), nullptr);
  EXPECT_EQ(rifle->GetTransform().Rotation(), before);
  EXPECT_TRUE(FindAll<Projectile>().empty());
}

TEST_F(RifleTest, TheLaunchForceAndItsMultiplierSetTheBulletsSpeed) {
  rifle->launchForceMultiplier = 2.0f;
  Projectile* bullet = rifle->Shoot(false, 1000.0f, false);
  ASSERT_NE(bullet, nullptr);
  Step(1, 0.02);
  // A force over one fixed step of 0.02 s on a body of 1 kg.
  EXPECT_NEAR(bullet->rigidbody->Velocity().z, 2.0f * 1000.0f * 0.02f, 1.0f);
}

TEST_F(RifleTest, AimPointIsUnderTheCrosshairInFrontOfTheCamera) {
  GameObject& eye = Create("Camera");
  // The rifle is handed the crosshair but no camera; the tag is what marks this one as the main
  // camera.
  eye.SetTag(Camera::kMainCameraTag);
  eye.GetTransform().SetPosition({0.0f, 2.0f, -3.0f});
  auto& camera = eye.AddComponent<Camera>();
  GameObject& mark = Create("Crosshair");
  auto& crosshair = mark.AddComponent<ui::RectTransform>();
  rifle->crosshair = &crosshair;
  Step();

  const PixelSize pixels = camera.Pixels();
  const Vec3 centre = camera.ScreenToWorldPoint(
      {pixels.width / 2.0f, pixels.height / 2.0f, rifle->unitsFrontOfTheCamForMiddle});
  const Vec3 aimed = rifle->AimPoint();
  EXPECT_NEAR(glm::distance(aimed, centre), 0.0f, 1e-3f);
  EXPECT_NEAR(aimed.z, 7.0f, 1e-3f) << "ten metres ahead of the camera";

  // A crosshair moved right by a quarter of the reference width aims right of the centre.
  crosshair.SetAnchoredPosition({Aim::kReferenceWidth / 4.0f, 0.0f});
  // Half the width plus a quarter is 0.75 of it, whatever the camera's pixel size.
  const Vec3 quarter = camera.ScreenToWorldPoint(
      {pixels.width * 0.75f, pixels.height / 2.0f, rifle->unitsFrontOfTheCamForMiddle});
  EXPECT_NEAR(glm::distance(rifle->AimPoint(), quarter), 0.0f, 1e-3f);

  ASSERT_NE(rifle->Shoot(false, 3333.0f, true), nullptr);
  EXPECT_NEAR(glm::distance(rifle->middleOfTheScreen, quarter), 0.0f, 1e-3f);
  // The dot product of two unit vectors is 1 when they point the same way; a tolerance of 1e-4
  // allows a bit under one degree.
  const Vec3 facing = rifle->GetTransform().Forward();
  EXPECT_NEAR(glm::dot(facing, glm::normalize(quarter - rifle->GetTransform().Position())), 1.0f,
              1e-4f);
}

TEST_F(RifleTest, InfiniteAmmunitionKeepsTheCountAndStillReportsIt) {
  auto& rounds = Create("Shooter").AddComponent<HittingBehaviour>();
  rounds.infiniteAmmo = true;
  rounds.remainingAmmo = 2;
  rifle->ammunition = &rounds;
  Heard<MainGame::Shots::AmmoChanged> changes;
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  EXPECT_EQ(rounds.remainingAmmo, 2);
  ASSERT_EQ(changes.events.size(), 1u);
  EXPECT_TRUE(changes.events[0].infinite);
}

}  // namespace
}  // namespace bp::test
