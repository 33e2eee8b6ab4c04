// A shield always wins: a bullet that meets the bubble and the runner inside it in one
// physics step is stopped, the runner lives and the shield is used up once, whichever of
// the two contacts the step reports first.

#include <gtest/gtest.h>

#include "characters/BasePlayer.h"
#include "characters/Shield.h"
#include "mechanics/Ball.h"
#include "mechanics/ShotFixture.h"

namespace bp::test {
namespace {

class Wearer final : public BasePlayer {
 public:
  void StopHitting() override {}
  void StopRunning() override {}
};

struct ShieldCase {
  const char* name;
  // Contacts reach the game in the order their colliders joined the world.
  bool bubbleJoinsFirst;
  // Metres down the course. At 7.3 a step of the bullet ends inside the bubble short of
  // the body, and the next step reports both; at 8 one step takes it from outside the
  // bubble into the body, and the bubble never sees it.
  float runnerZ;
};

class ShieldFixture : public ShotFixture {
 protected:
  Wearer& ShieldedRunner(float z, bool bubbleJoinsFirst) {
    GameObject& root = Create("Runner");
    root.GetTransform().SetPosition({0.0f, 0.0f, z});
    auto& runner = root.AddComponent<Wearer>();
    GameObject& bubble = scene->CreateObject("Shield", &root.GetTransform());
    bubble.SetLayer(Shield::kLayer);
    bubble.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& sphere = bubble.AddComponent<SphereCollider>();
    sphere.SetRadius(0.85f);
    sphere.SetTrigger(true);
    bubble.AddComponent<Shield>().onHitEffect = [this](GameObject&) { ++hitEffects; };
    runner.shield = &bubble;
    bubble.SetActive(bubbleJoinsFirst);
    GameObject& limb = scene->CreateObject("Limb", &root.GetTransform());
    limb.SetLayer(Layers::kRagdoll);
    limb.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    limb.AddComponent<CapsuleCollider>().SetRadius(0.3f);
    limb.AddComponent<Rigidbody>().SetKinematic(true);
    // Shown at the start of the run, as the round does: it joins after the body.
    if (!bubbleJoinsFirst) runner.SetShieldEnabled(true);
    Step();
    return runner;
  }

  int hitEffects = 0;
};

using ShieldTest = ShieldFixture;

class ShieldOrderTest : public ShieldFixture, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldOrderTest, StopsTheBulletOnceAndTheRunnerLives) {
  const ShieldCase& c = GetParam();
  Wearer& runner = ShieldedRunner(c.runnerZ, c.bubbleJoinsFirst);
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();

  EXPECT_TRUE(runner.CanDie()) << "the runner lives";
  EXPECT_EQ(hitEffects, 1) << "the shield took the hit once";
  EXPECT_FALSE(runner.shield->ActiveSelf()) << "used up";
  EXPECT_TRUE(FindAll<Projectile>().empty()) << "the bullet is gone";
}

INSTANTIATE_TEST_SUITE_P(Orders, ShieldOrderTest,
                         ::testing::Values(ShieldCase{"BodyFirstSameStep", false, 7.3f},
                                           ShieldCase{"BubbleFirstSameStep", true, 7.3f},
                                           ShieldCase{"StraightPastTheBubblesEdge", false, 8.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without its shield a runner is hit as ever: the bubble's absence is not mistaken for it.
TEST_F(ShieldTest, AUsedUpShieldLetsTheNextBulletKill) {
  Wearer& runner = ShieldedRunner(8.0f, false);
  runner.SetShieldEnabled(false);
  ASSERT_NE(rifle->Shoot(false, 3333.0f, false), nullptr);
  FlyOut();

  EXPECT_FALSE(runner.CanDie());
  EXPECT_EQ(hitEffects, 0);
}

// A shot planned at someone else keeps its plan: the bubble lets it through, and so does
// the wearer, and it kills its target behind.
TEST_F(ShieldTest, AShotPlannedAtSomeoneElsePassesTheBubble) {
  Wearer& bystander = ShieldedRunner(7.3f, false);
  StandInRunner& target = Runner("Target", {0.0f, 0.0f, 12.0f});
  Projectile* bullet = rifle->Shoot(false, 3333.0f, false);
  ASSERT_NE(bullet, nullptr);
  bullet->meantFor = &target.Owner();
  FlyOut();

  EXPECT_TRUE(bystander.CanDie());
  EXPECT_EQ(hitEffects, 0);
  EXPECT_TRUE(bystander.shield->ActiveSelf());
  EXPECT_EQ(target.deaths, 1);
}

struct BallCase {
  const char* name;
  bool kicked;
  bool lively;
  bool stopped;
};

class ShieldBallTest : public ShieldFixture, public ::testing::WithParamInterface<BallCase> {};

// A ball that enters the bubble: stopped only when it was kicked and can still kill.
TEST_P(ShieldBallTest, StopsOnlyABallThatCanStillKill) {
  const BallCase& c = GetParam();
  Wearer& runner = ShieldedRunner(5.0f, false);
  GameObject& made = Create("Ball");
  made.SetLayer(Layers::kBullet);
  made.GetTransform().SetPosition({0.5f, 1.0f, 5.0f});
  made.GetTransform().SetLocalScale(Vec3(0.25f));
  made.AddComponent<SphereCollider>().SetRadius(0.5f);
  made.AddComponent<Rigidbody>().SetKinematic(true);
  Ball& ball = made.AddComponent<Ball>();
  const Ref<GameObject> kept = &made;
  if (c.kicked) ball.Shoot(0.0f);
  ball.canKill = c.lively;
  Step(10, 0.02);

  EXPECT_EQ(hitEffects, c.stopped ? 1 : 0);
  EXPECT_EQ(runner.shield->ActiveSelf(), !c.stopped);
  EXPECT_EQ(static_cast<bool>(kept), !c.stopped);
}

INSTANTIATE_TEST_SUITE_P(Balls, ShieldBallTest,
                         ::testing::Values(BallCase{"WaitingForItsKick", false, true, false},
                                           BallCase{"KickedAndLively", true, true, true},
                                           BallCase{"KickedButLifeless", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
