/*
 * Shoots bullets through the physics world and checks what they leave behind: deaths, shield hits,
 * a decal, a push on the limb, and the events for the round's last bullet and the close-up. Each
 * test places its runners, wall and listeners first, shoots, adjusts the returned bullet if it
 * must, and then calls FlyOut, which steps physics until the bullet is gone or 50 steps have
 * passed. The checks read the tallies kept by StandInRunner.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ShotFixture.h"
#include "core/Provided.h"
#include "mechanics/HittingBehaviour.h"
#include "progress/OneKillRule.h"

namespace bp::test {
namespace {

using ProjectileTest = ShotFixture;

TEST_F(ProjectileTest, KillsOnlyTheFirstRunnerAndLeavesItsColouredDecalOnTheLimb) {
  StandInRunner& first = Runner("First", {0.0f, 0.0f, 8.0f});
  StandInRunner& second = Runner("Second", {0.0f, 0.0f, 9.0f});
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();

  // Die returns early once canDie is false, so a tally of 1 shows that the runner died, not how
  // often Die was called.
  EXPECT_EQ(first.deaths, 1);
  EXPECT_EQ(second.deaths, 0);
  EXPECT_TRUE(FindAll<Projectile>().empty()) << "the bullet is gone after the hit";
  Transform* limb = first.GetTransform().Find("First.Limb");
  ASSERT_NE(limb, nullptr);
  ASSERT_EQ(limb->ChildCount(), 1u) << "the decal sticks to the limb that was hit";
  const auto* decal = limb->Child(0)->Object().GetComponent<MeshRenderer>();
  ASSERT_NE(decal, nullptr);
  // BuildTestDecal makes the box white, so a palette colour here can only have been applied after
  // the decal was built. Either entry passes, as the test does not fix which one is picked.
  const Color painted = decal->DrawnMaterial()->BaseColor();
  const bool fromThePalette = painted == kDecalColors[0] || painted == kDecalColors[1];
  EXPECT_TRUE(fromThePalette);
}

TEST_F(ProjectileTest, AShieldTakesTheHitAndTheRunnerLives) {
  StandInRunner& runner = Runner("Runner", {0.0f, 0.0f, 8.0f});
  runner.shielded = true;
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();
  EXPECT_EQ(runner.deaths, 0);
  EXPECT_EQ(runner.shieldHits, 1);
  EXPECT_TRUE(FindAll<Projectile>().empty());
}

struct PassCase {
  const char* name;
  bool shooter;
  bool canDie;
  bool bulletKills;
};

class BulletPassesThroughTest : public ShotFixture,
                                public ::testing::WithParamInterface<PassCase> {};

TEST_P(BulletPassesThroughTest, WithoutHarmAndKillsTheRunnerBehindWhenItMay) {
  const PassCase& c = GetParam();
  StandInRunner& front = Runner("Front", {0.0f, 0.0f, 6.0f});
  front.shooter = c.shooter;
  front.canDie = c.canDie;
  StandInRunner& behind = Runner("Behind", {0.0f, 0.0f, 10.0f});
  Projectile* bullet = rifle->Shoot(false, 3333.0f, false);
  ASSERT_NE(bullet, nullptr);
  // Set before FlyOut takes the first physics step, so it holds for the whole flight.
  bullet->canKill = c.bulletKills;
  FlyOut();

  EXPECT_EQ(front.deaths, 0);
  EXPECT_EQ(behind.deaths, c.bulletKills ? 1 : 0);
}

// In the second case Front's tally would stay 0 even if Die were called, because canDie is false;
// Behind's death is what proves that the bullet flew on. In the third both runners could die, so
// two zero tallies show that canKill spared them.
INSTANTIATE_TEST_SUITE_P(Cases, BulletPassesThroughTest,
                         ::testing::Values(PassCase{"Shooter", true, true, true},
                                           PassCase{"AlreadyDeadOrPastTheFinish", false, false,
                                                    true},
                                           PassCase{"ScriptedMiss", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LastBulletCase {
  const char* name;
  int roundsBefore;
  bool runnerInTheWay;
  bool oneKillToWin;
  int expectedReports;
  int expectedCloseUps;
};

// The level data's answer while one is alive: one kill ends the round.
class OneKillPlay final : public OneKillRule {
 public:
  OneKillPlay() {
    // Registers the type, not this object: the rule is found through Instance(), which gives null
    // again once the destructor has run.
    Core::Provided<OneKillRule>::BySingleton<OneKillPlay>();
    live = this;
  }
  ~OneKillPlay() override { live = nullptr; }
  static OneKillPlay* Instance() { return live; }
  bool IsSingleShoot() const override { return true; }

 private:
  static inline OneKillPlay* live = nullptr;
};

class LastBulletTest : public ShotFixture, public ::testing::WithParamInterface<LastBulletCase> {};

TEST_P(LastBulletTest, ReportsItsEndOnceAndAsksForTheCloseUpOnAKill) {
  const LastBulletCase& c = GetParam();
  auto& rounds = Create("Shooter").AddComponent<HittingBehaviour>();
  rounds.remainingAmmo = c.roundsBefore;
  rifle->ammunition = &rounds;
  if (c.runnerInTheWay) Runner("Runner", {0.0f, 0.0f, 8.0f});
  Wall(14.0f);
  // Being local, the rule is destroyed when the case ends, which clears the live pointer so that
  // the next case does not inherit one-kill play.
  std::optional<OneKillPlay> oneKill;
  if (c.oneKillToWin) oneKill.emplace();
  Heard<MainGame::Shots::LastBulletLanded> landed;
  Heard<MainGame::Shots::KillCamRequested> closeUps;

  Projectile* bullet = rifle->Shoot(false, 3333.0f, false);
  ASSERT_NE(bullet, nullptr);
  // The order counts down to 0 for the last bullet: with 3 rounds before the shot this one gets 2,
  // and 2 rounds remain.
  EXPECT_EQ(bullet->orderFromEnd, c.roundsBefore - 1);
  FlyOut();

  EXPECT_EQ(rounds.remainingAmmo, c.roundsBefore - 1);
  EXPECT_EQ(static_cast<int>(landed.events.size()), c.expectedReports);
  EXPECT_EQ(static_cast<int>(closeUps.events.size()), c.expectedCloseUps);
}

// The report depends only on the bullet being last, the close-up on a kill that decides the round.
// So a kill with 3 rounds left gives neither event in normal play, but a close-up without a report
// when one kill wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastBulletTest,
    ::testing::Values(LastBulletCase{"LastIntoTheWall", 1, false, false, 1, 0},
                      LastBulletCase{"LastKills", 1, true, false, 1, 1},
                      LastBulletCase{"NotLastIntoTheWall", 2, false, false, 0, 0},
                      LastBulletCase{"NotLastKills", 3, true, false, 0, 0},
                      LastBulletCase{"NotLastKillsInOneKillPlay", 3, true, true, 0, 1},
                      LastBulletCase{"NotLastMissesInOneKillPlay", 3, false, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileTest, AHitPushesTheLimbOnceItFalls) {
  StandInRunner& runner = Runner("Runner", {0.0f, 0.0f, 8.0f});
  auto* limb = runner.GetTransform().Find("Runner.Limb")->Object().GetComponent<Rigidbody>();
  // The runner's death lets the body fall; the push comes on top.
  limb->SetKinematic(false);
  // Keeps the freed limb at the bullet's height until it is hit.
  limb->SetUseGravity(false);
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();
  EXPECT_EQ(runner.deaths, 1);
  EXPECT_GT(limb->Velocity().z, 1.0f) << "pushed along the bullet's flight";
}

}  // namespace
}  // namespace bp::test
