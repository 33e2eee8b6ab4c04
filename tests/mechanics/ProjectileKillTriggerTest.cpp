#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "mechanics/ProjectileKillTrigger.h"

namespace bp::test {
namespace {

// Newtons of an AI's scripted shot: two metres a step, more than the volume's reach.
constexpr float kScriptedForce = 5000.0f;

struct KillCase {
  const char* name;
  bool withTrigger;
  bool frontIsShooter;
  bool frontCanDie;
  int frontDeaths;
  int behindDeaths;
};

// Runners stood so that the bullet passes beside their limbs, inside the reach of the
// volume round the bullet: only the volume can take them out.
class KillTriggerTest : public ShotFixture, public ::testing::WithParamInterface<KillCase> {
 protected:
  StandInRunner& WalkerBesideTheLine(const std::string& name, float z) {
    StandInRunner& runner = Runner(name, {0.6f, 0.0f, z});
    auto& capsule = runner.Owner().AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(4.0f);
    runner.Owner().SetLayer(Layers::kPlayer);
    return runner;
  }

  // `orderFromEnd` 0 is the round's last bullet.
  void FireScripted(bool withTrigger, int orderFromEnd = -1) {
    Projectile* bullet = rifle->Shoot(false, kScriptedForce, false);
    ASSERT_NE(bullet, nullptr);
    bullet->SetOrder(orderFromEnd);
    if (withTrigger) ProjectileKillTrigger::AttachTo(*bullet);
    FlyOut();
  }
};

TEST_P(KillTriggerTest, TakesOutTheFirstWalkerItMeetsWhoMayDie) {
  const KillCase& c = GetParam();
  StandInRunner& front = WalkerBesideTheLine("Front", 5.0f);
  front.shooter = c.frontIsShooter;
  front.canDie = c.frontCanDie;
  // Between two of the bullet's steps: only a swept volume meets it.
  StandInRunner& behind = WalkerBesideTheLine("Behind", 9.0f);
  FireScripted(c.withTrigger);
  EXPECT_EQ(front.deaths, c.frontDeaths);
  EXPECT_EQ(behind.deaths, c.behindDeaths);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KillTriggerTest,
    ::testing::Values(KillCase{"WithoutTheVolumeTheBulletPassesBeside", false, false, true, 0, 0},
                      KillCase{"TheVolumeKillsTheFirstOnly", true, false, true, 1, 0},
                      KillCase{"PassesTheShooter", true, true, true, 0, 1},
                      KillCase{"PassesSomeoneThroughTheFinish", true, false, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KillTriggerTest, TheBulletPaintsWhereItMetTheWalkerAndGoes) {
  StandInRunner& runner = WalkerBesideTheLine("Walker", 9.0f);
  FireScripted(true);
  ASSERT_EQ(runner.deaths, 1);
  EXPECT_TRUE(FindAll<Projectile>().empty());
  EXPECT_EQ(runner.GetTransform().ChildCount(), 2u) << "the limb and the decal";
}

TEST_F(KillTriggerTest, TheKillIsShownCloseUpAndTheFallenLimbsNearAreThrownClear) {
  StandInRunner& victim = WalkerBesideTheLine("Victim", 9.0f);
  // Dead before the shot: a body lying 1.5 m on, and one out of reach.
  StandInRunner& fallen = Runner("Fallen", {0.6f, 0.0f, 10.5f});
  fallen.canDie = false;
  StandInRunner& farOff = Runner("FarOff", {0.6f, 0.0f, 13.0f});
  farOff.canDie = false;
  auto limbOf = [](StandInRunner& runner) {
    return runner.GetTransform().Child(0)->Object().GetComponent<Rigidbody>();
  };
  Heard<MainGame::Shots::KillCamRequested> closeUps;
  FireScripted(true, /*orderFromEnd=*/0);
  Step(1, 0.02);

  ASSERT_EQ(victim.deaths, 1);
  ASSERT_EQ(closeUps.events.size(), 1u);
  EXPECT_EQ(closeUps.events[0].target.Get(), &victim.Owner());
  for (StandInRunner* thrown : {&victim, &fallen}) {
    EXPECT_FALSE(limbOf(*thrown)->IsKinematic()) << thrown->Owner().Name();
    EXPECT_GT(limbOf(*thrown)->Velocity().x, 0.5f) << thrown->Owner().Name() << " thrown aside";
  }
  EXPECT_TRUE(limbOf(farOff)->IsKinematic()) << "beyond two metres";
}

// Slow motion on a body would hold the rest of the round.
TEST_F(KillTriggerTest, AKillThatDoesNotDecideTheRoundGetsNoCloseUp) {
  StandInRunner& victim = WalkerBesideTheLine("Victim", 9.0f);
  Heard<MainGame::Shots::KillCamRequested> closeUps;
  FireScripted(true, /*orderFromEnd=*/2);
  Step(1, 0.02);
  ASSERT_EQ(victim.deaths, 1);
  EXPECT_TRUE(closeUps.events.empty());
}

TEST_F(KillTriggerTest, AShieldTakesTheHitAndTheBulletGoes) {
  StandInRunner& runner = WalkerBesideTheLine("Walker", 9.0f);
  runner.shielded = true;
  FireScripted(true);
  EXPECT_EQ(runner.deaths, 0);
  EXPECT_EQ(runner.shieldHits, 1);
  EXPECT_TRUE(FindAll<Projectile>().empty());
}

// A shot planned at one runner passes the others on its way, whoever they are.
TEST_F(KillTriggerTest, APlannedShotKillsOnlyItsTarget) {
  StandInRunner& front = WalkerBesideTheLine("Front", 5.0f);
  StandInRunner& target = WalkerBesideTheLine("Target", 9.0f);
  Projectile* bullet = rifle->Shoot(false, kScriptedForce, false);
  ASSERT_NE(bullet, nullptr);
  bullet->meantFor = &target.Owner();
  ProjectileKillTrigger::AttachTo(*bullet);
  FlyOut();
  EXPECT_EQ(front.deaths, 0);
  EXPECT_EQ(target.deaths, 1);
}

}  // namespace
}  // namespace bp::test
