// The ball on the real physics: who a kick takes out, when a ball goes lifeless, and the
// arithmetic of the arc and the main player's kick.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShotFixture.h"
#include "core/Provided.h"
#include "mechanics/Ball.h"
#include "mechanics/HittingStage.h"
#include "mechanics/LaunchArc.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace bp::test {
namespace {

using MainGame::Management::MinigameType;

// The round above the ball: only whether the main player is the one kicking matters here.
class KickingStage final : public HittingStage {
 public:
  // Hands out the stage of the running test, or null between tests, when the fixture has cleared
  // it.
  static KickingStage* Instance() { return live; }
  void ShowHittingView(HittingView) override {}
  void ShowShootingScreen() override {}
  void ToolPicked() override {}
  MinigameType MinigameOfTheRound() const override { return MinigameType::FootballKicking; }
  bool MainPlayerShoots() const override { return mainPlayerShoots; }
  Event<>& AmmoRanOut() override { return ranOut; }
  Event<>& GunPicked() override { return picked; }

  static inline KickingStage* live = nullptr;
  bool mainPlayerShoots = false;
  Event<> ranOut;
  Event<> picked;
};

// Counts the calls of the hit effect. It sits at namespace scope because the effect is set in a
// plain builder function that has no fixture to reach, and the fixture resets it for each test.
int bursts = 0;

// Builder handed to Instantiate. The collider, body and line renderer are in place before Ball is
// added, so the ball joins a complete object.
void BuildTestBall(GameObject& root) {
  root.SetLayer(Layers::kBullet);
  root.GetTransform().SetLocalScale(Vec3(0.25f));
  root.AddComponent<SphereCollider>().SetRadius(0.5f);
  auto& body = root.AddComponent<Rigidbody>();
  // Kinematic keeps the ball hanging where it was put until a kick; gravity would otherwise pull
  // it down during the steps before. Continuous detection keeps a small, fast ball from jumping
  // over a collider between two steps.
  body.SetKinematic(true);
  body.SetCollisionDetectionMode(CollisionDetection::Continuous);
  root.GetScene().CreateObject("Arc", &root.GetTransform()).AddComponent<LineRenderer>();
  root.AddComponent<Ball>().onHitEffect = [](GameObject&) { ++bursts; };
}

class BallTest : public ShotFixture {
 protected:
  BallTest() {
    // The registration has to come before a ball is made, so that code asking for the HittingStage
    // gets this fixture's stage.
    Core::Provided<HittingStage>::BySingleton<KickingStage>();
    KickingStage::live = &stage;
    bursts = 0;
  }
  // This body runs before the member `stage` is destroyed and before the base fixture tears down,
  // so nothing can reach a dead stage through the pointer.
  ~BallTest() override { KickingStage::live = nullptr; }

  // A ball at `at` facing +Z, not yet kicked.
  Ball& BallAt(Vec3 at) {
    GameObject& made = Instantiate(BuildTestBall, at);
    // One step lets the new components start before a test changes or kicks the ball. The returned
    // reference dies with the ball, so tests that expect it to go hold a Ref to its object.
    Step();
    return *made.GetComponent<Ball>();
  }

  // The box is 1 m thick and centred at -0.5, which puts its top at y = 0. It reaches 20 m to
  // either side in x and 40 m in z, so a ball at x = 30 has nothing beneath it.
  GameObject& Ground() {
    GameObject& ground = Create("Ground");
    ground.SetLayer(Layers::kGround);
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({40.0f, 1.0f, 80.0f});
    return ground;
  }

  // Runs in 0.02 s steps, so 0.6 s is about 30 of them. Rounding in the running sum may add one
  // step, which is why the tests leave a margin around their deadlines.
  void Fly(double seconds) {
    for (double t = 0.0; t < seconds; t += 0.02) Step(1, 0.02);
  }

  KickingStage stage;
};

TEST_F(BallTest, OneKickTakesOutEveryRunnerInItsFlightAndBurstsAtTheFirstOnly) {
  StandInRunner& near = Runner("Near", {0.0f, 0.0f, 5.0f});
  StandInRunner& far = Runner("Far", {0.0f, 0.0f, 10.0f});
  Ball& ball = BallAt({0.0f, 1.2f, 0.0f});
  ball.Shoot();
  Fly(0.6);

  EXPECT_EQ(near.deaths, 1);
  EXPECT_EQ(far.deaths, 1) << "the ball flew on after the first";
  EXPECT_TRUE(ball.IsHitAnyTarget());
  EXPECT_EQ(bursts, 1);
}

// `lively` goes straight into the ball's canKill; `special` is whether a special shot is expected.
struct HeadCase {
  const char* name;
  bool lively;
  bool special;
};

class BallThroughTheHeadTest : public BallTest, public ::testing::WithParamInterface<HeadCase> {};

// A ball counts as it leaves the volume, after the kill it made on the way in.
TEST_P(BallThroughTheHeadTest, MakesASpecialShotWhileLively) {
  const HeadCase& c = GetParam();
  StandInRunner& runner = Runner("Runner", {0.0f, 0.0f, 5.0f});
  SpecialShotTrigger& head = Head(runner, SpecialShotTrigger::Type::Headshot);
  Ball& ball = BallAt({0.0f, 1.0f, 0.0f});
  // Set by hand, which gives a lifeless ball without a second of ground contact first.
  ball.canKill = c.lively;
  // The listener must exist before the kick, or the event raised during the flight would be
  // missed.
  Heard<MainGame::Shots::SpecialShotHit> hits;
  ball.Shoot();
  Fly(0.6);

  EXPECT_EQ(head.isShot, c.special);
  // Comparing the count, not just its presence, also rules out a second event from the same pass.
  EXPECT_EQ(hits.events.size(), c.special ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallThroughTheHeadTest,
                         ::testing::Values(HeadCase{"Lively", true, true},
                                           HeadCase{"Lifeless", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case sets one reason to be spared on its own: the shooter could otherwise die, and the
// runner past the finish is not the shooter.
struct SpareCase {
  const char* name;
  bool shooter;
  bool canDie;
};

class BallSparesTest : public BallTest, public ::testing::WithParamInterface<SpareCase> {};

// They stand in its way like anyone else: it bounces off them, harmless.
TEST_P(BallSparesTest, ThoseWhoMayNotBeTakenOut) {
  const SpareCase& c = GetParam();
  StandInRunner& spared = Runner("Spared", {0.0f, 0.0f, 5.0f});
  spared.shooter = c.shooter;
  spared.canDie = c.canDie;
  Ball& ball = BallAt({0.0f, 1.2f, 0.0f});
  ball.Shoot();
  Fly(0.6);

  EXPECT_EQ(spared.deaths, 0);
  EXPECT_FALSE(ball.IsHitAnyTarget());
  EXPECT_EQ(bursts, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallSparesTest,
                         ::testing::Values(SpareCase{"TheShooter", true, true},
                                           SpareCase{"SafePastTheFinish", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, AShieldStopsTheBallAndTheRunnersBehindLive) {
  StandInRunner& near = Runner("Near", {0.0f, 0.0f, 5.0f});
  near.shielded = true;
  StandInRunner& far = Runner("Far", {0.0f, 0.0f, 10.0f});
  Ball& ball = BallAt({0.0f, 1.2f, 0.0f});
  // Taken before the kick, because `ball` dangles once the shield has destroyed its object. The
  // Ref then tests false, while the runners stay readable.
  const Ref<GameObject> made = &ball.Owner();
  ball.Shoot();
  Fly(0.6);

  EXPECT_EQ(near.shieldHits, 1);
  EXPECT_EQ(near.deaths, 0);
  EXPECT_EQ(far.deaths, 0);
  EXPECT_FALSE(made) << "the shield took the ball";
}

TEST_F(BallTest, ASecondKickOfTheSameBallDoesNothing) {
  Ball& ball = BallAt({0.0f, 5.0f, 0.0f});
  ball.Shoot();
  Step(1, 0.02);
  // Turned towards +X so that a second kick would show up as sideways speed. Both forms of Shoot
  // are tried, and the velocity must still be the first kick's, along +Z.
  ball.GetTransform().LookAt(ball.GetTransform().Position() + axis::Right);
  ball.Shoot();
  ball.Shoot(2.0f);
  Step(1, 0.02);
  const Vec3 velocity = ball.rigidbody->Velocity();
  EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
  EXPECT_NEAR(velocity.z, ball.forceMultiplier, 0.1f);
}

TEST_F(BallTest, ABallLyingOnTheGroundForASecondTakesNoOneOut) {
  Ground();
  Ball& ball = BallAt({0.0f, 0.2f, 0.0f});
  // A kick of zero strength frees the ball without giving it speed, so it simply drops and comes
  // to rest.
  ball.Shoot(0.0f);
  Fly(0.6);
  EXPECT_TRUE(ball.canKill) << "still lively inside its second";
  // About 1.2 s have passed in all, which covers the short drop and the full second of contact.
  Fly(0.6);
  EXPECT_FALSE(ball.canKill);

  StandInRunner& walker = Runner("Walker", {0.0f, 0.0f, 3.0f});
  // Moved almost onto the ball, so that the two surely touch; the ball lies still and would never
  // reach a runner standing away from it.
  walker.GetTransform().SetPosition(ball.GetTransform().Position() - Vec3(0.0f, 0.0f, 0.2f));
  Fly(0.2);
  EXPECT_EQ(walker.deaths, 0);
}

// No ground is built, and 1.5 s of free fall is about 11 m. The ball is then near 19 m, well above
// the depth at which it would be removed.
TEST_F(BallTest, ABallInTheAirStaysLivelyWithNoContactToTime) {
  Ball& ball = BallAt({0.0f, 30.0f, 0.0f});
  ball.Shoot(0.0f);
  Fly(1.5);
  EXPECT_TRUE(ball.canKill);
}

struct LifetimeCase {
  const char* name;
  bool kicked;
  // Where it starts: high above the ground it is still falling, lively; beside the ground
  // it falls off the map.
  Vec3 at;
  double seconds;
  bool kept;
};

class BallLifetimeTest : public BallTest, public ::testing::WithParamInterface<LifetimeCase> {};

// Lifeless after a second of contact, then Ball::kLingerSeconds lying still, then
// Ball::kShrinkSeconds shrinking: gone about 3.5 s after it came to rest. Falling off the
// map, gone once it is 20 m under (2 s) and shrunk.
TEST_P(BallLifetimeTest, AKickedBallLyingLifelessShrinksAwayTheWaitingOneStays) {
  const LifetimeCase& c = GetParam();
  Ground();
  Ball& ball = BallAt(c.at);
  const Ref<GameObject> made = &ball.Owner();
  // Only the kick starts the ball's lifetime; the waiting case must outlast 8 s untouched.
  if (c.kicked) ball.Shoot(0.0f);
  Fly(c.seconds);
  // An assertion that ends the test, because the scale below is read through the Ref and needs a
  // living object.
  ASSERT_EQ(static_cast<bool>(made), c.kept);
  if (c.kept) {
    EXPECT_FLOAT_EQ(made->GetTransform().LocalScale().x, 0.25f) << "full size";
  }
}

// The times lie on either side of each limit. The ball from 60 m has fallen about 44 m after 3 s
// and is still in the air. At rest, 2.6 s is short of the 3.5 s and 4.0 s is past it. Off the
// edge, 1.5 s is a fall of about 11 m, while 20 m is passed after 2 s, leaving a second to shrink.
INSTANTIATE_TEST_SUITE_P(
    Cases, BallLifetimeTest,
    ::testing::Values(LifetimeCase{"WaitingForItsKick", false, {0.0f, 0.25f, 0.0f}, 8.0, true},
                      LifetimeCase{"StillLivelyInTheAir", true, {0.0f, 60.0f, 0.0f}, 3.0, true},
                      LifetimeCase{"LifelessButNotLongStill", true, {0.0f, 0.25f, 0.0f}, 2.6, true},
                      LifetimeCase{"LifelessAndStill", true, {0.0f, 0.25f, 0.0f}, 4.0, false},
                      LifetimeCase{"FallingPastTheMapsEdge", true, {30.0f, 0.25f, 0.0f}, 1.5, true},
                      LifetimeCase{"FallenOffTheMap", true, {30.0f, 0.25f, 0.0f}, 3.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, ALifelessBallShrinksBeforeItGoesAndTakesItsTee) {
  Ground();
  Ball& ball = BallAt({0.0f, 0.25f, 0.0f});
  GameObject& tee = Create("Tee");
  ball.stand = &tee;
  const Ref<GameObject> made = &ball.Owner();
  const Ref<GameObject> left = &tee;
  ball.Shoot(0.0f);
  // One second of contact, the linger and half the shrink land in the middle of the shrinking. The
  // drop to the ground delays it slightly, so the ball is a little larger than half way.
  Fly(1.0 + Ball::kLingerSeconds + Ball::kShrinkSeconds / 2.0);
  ASSERT_TRUE(made);
  const float size = made->GetTransform().LocalScale().x;
  EXPECT_GT(size, 0.0f);
  EXPECT_LT(size, 0.25f) << "shrinking";
  EXPECT_TRUE(left) << "the tee stands while the ball shrinks";
  // A whole shrink time more, though about half is left, so the small delay of the drop cannot
  // leave the ball standing.
  Fly(Ball::kShrinkSeconds);
  EXPECT_FALSE(made);
  EXPECT_FALSE(left);
}

TEST_F(BallTest, TheMainPlayersBallAimsUpWithTheCameraAndGetsTheRangeCorrection) {
  stage.mainPlayerShoots = true;
  GameObject& eye = Create("Eye");
  // The tag marks this camera as the main one, the one whose yaw the ball takes.
  eye.SetTag(Camera::kMainCameraTag);
  eye.AddComponent<Camera>();
  eye.GetTransform().SetEulerAnglesWorld({10.0f, 30.0f, 0.0f});
  Ball& ball = BallAt({0.0f, 5.0f, 0.0f});
  // A positive pitch looks down here, so 25 degrees is a downward aim that has to be raised to
  // kLowestPitch.
  ball.GetTransform().SetEulerAnglesWorld({25.0f, 0.0f, 0.0f});
  Step();
  const Vec3 aimed = ball.GetTransform().EulerAnglesWorld();
  // DeltaAngle compares around the circle, since an Euler angle may read back as 357 instead of
  // -3.
  EXPECT_NEAR(DeltaAngle(aimed.x, Ball::kLowestPitch), 0.0f, 1e-3f) << "a downward aim is lifted";
  EXPECT_NEAR(DeltaAngle(aimed.y, 30.0f), 0.0f, 1e-3f) << "the yaw follows the camera";

  ball.GetTransform().SetEulerAnglesWorld({-3.0f, 0.0f, 0.0f});
  Step();
  // Read after the step, once the yaw has followed the camera, and before the kick, so it is the
  // uncorrected launch velocity that KickFactor expects.
  const Vec3 launch = ball.Velocity();
  ball.Shoot();
  // One millisecond lets the kick take effect while gravity adds only about 0.01 m/s, well inside
  // the tolerance of 0.05.
  Step(1, 0.001);
  const float speed = glm::length(ball.rigidbody->Velocity());
  EXPECT_NEAR(speed, glm::length(launch) * KickFactor(launch), 0.05f);
  EXPECT_GT(ball.GetTransform().Position().y, 4.99f) << "the camera no longer steers it";
}

struct KickerCase {
  const char* name;
  bool mainPlayer;
};

class KickSpeedTest : public BallTest, public ::testing::WithParamInterface<KickerCase> {};

// The range correction is the main player's; an AI kicks at the full launch speed.
TEST_P(KickSpeedTest, OnlyTheMainPlayersKickIsCorrected) {
  stage.mainPlayerShoots = GetParam().mainPlayer;
  Ball& ball = BallAt({0.0f, 5.0f, 0.0f});
  ball.GetTransform().SetEulerAnglesWorld({-3.0f, 0.0f, 0.0f});
  const Vec3 launch = ball.Velocity();
  ball.Shoot();
  Step(1, 0.001);
  // A factor of 1 leaves the launch speed as it is, so one comparison serves both kickers.
  const float factor = GetParam().mainPlayer ? KickFactor(launch) : 1.0f;
  EXPECT_NEAR(glm::length(ball.rigidbody->Velocity()), glm::length(launch) * factor, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Kickers, KickSpeedTest,
                         ::testing::Values(KickerCase{"MainPlayer", true}, KickerCase{"AI", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, TheArcShowsWhilePressedAndGoesAtTheKick) {
  Ball& ball = BallAt({0.0f, 5.0f, 0.0f});
  // Aimed upwards, since a level or downward aim yields an arc of a single point and the count
  // below would fail.
  ball.GetTransform().SetEulerAnglesWorld({-10.0f, 0.0f, 0.0f});
  ball.StartShowingPath();
  Step();
  LineRenderer& line = *ball.lineRenderer;
  EXPECT_TRUE(line.Enabled());
  // The resolution counts steps; the starting point at the ball makes one more.
  EXPECT_EQ(line.PositionCount(), Ball::kArcResolution + 1);
  ball.Shoot();
  // Checked without a step in between: the kick itself hides the line, not a later update.
  EXPECT_FALSE(line.Enabled());
}

// Pitch is in degrees and negative when aiming up. `heightScale` is the ball's scale, and `points`
// is 21 for a full arc or 1 when there is none.
struct ArcCase {
  const char* name;
  float pitch;
  float heightScale;
  int points;
  // The last point's distance along the ball, in metres (scaled back), when it has one.
  float reach;
};

class LaunchArcTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(LaunchArcTest, RunsToTheLandingOrStaysAtTheBall) {
  const ArcCase& c = GetParam();
  // The upward part of a 40 m/s launch; the minus turns an upward, negative pitch into a positive
  // speed. At -12 degrees it is about 8.3 m/s.
  const float vy = -std::sin(c.pitch * kDegToRad) * 40.0f;
  const auto arc = LaunchArc({-9.81f, c.pitch, vy, 40.0f, c.heightScale}, 20);
  ASSERT_EQ(static_cast<int>(arc.size()), c.points);
  EXPECT_EQ(arc.front(), Vec3(0.0f));
  if (c.points == 1) return;
  // The points are in the ball's own scaled space, so z is multiplied back into metres. At a scale
  // of 0.25 the last z is about 252, which makes the same 63 m as at full scale.
  EXPECT_NEAR(arc.back().z * c.heightScale, c.reach, 0.05f);
  // The frame's z axis runs along the launch direction. Without gravity the path would be that
  // axis, so the fall shows as y at or below zero even while the ball still climbs in the world.
  for (const Vec3& point : arc) EXPECT_LE(point.y, 0.0f) << "the arc falls away in its frame";
}

// Flight time 2·vy/g over 20 steps, the last at 19: 19/20 of the range s·cos(p)·2·vy/g.
INSTANTIATE_TEST_SUITE_P(Pitches, LaunchArcTest,
                         ::testing::Values(ArcCase{"Steepest", -12.0f, 1.0f, 21, 66.34f * 0.95f},
                                           ArcCase{"SteepestOnAScaledBall", -12.0f, 0.25f, 21,
                                                   66.34f * 0.95f},
                                           ArcCase{"AimedDown", 5.0f, 1.0f, 1, 0.0f},
                                           ArcCase{"Level", 0.0f, 1.0f, 1, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The factor is checked against an inclusive range from `low` to `high`; equal bounds demand the
// exact value.
struct KickCase {
  const char* name;
  float pitch;
  float yaw;
  float low;
  float high;
};

class KickFactorTest : public ::testing::TestWithParam<KickCase> {};

TEST_P(KickFactorTest, KeepsTheSteepestKickAndSlowsTheFlatOnes) {
  const KickCase& c = GetParam();
  // Turns pitch and yaw into a direction and gives it the 40 m/s used for the arcs, so the factor
  // depends on the aim alone.
  const float factor = KickFactor(ForwardOf(Euler(c.pitch, c.yaw, 0.0f)) * 40.0f);
  EXPECT_GE(factor, c.low);
  EXPECT_LE(factor, c.high);
}

// The steepest kick keeps its speed to within a hundredth, and the almost flat one drops to
// between 0.5 and 0.7 of it. At a yaw of 180 the kick heads towards -Z and gets exactly 1, so no
// correction applies there.
INSTANTIATE_TEST_SUITE_P(Kicks, KickFactorTest,
                         ::testing::Values(KickCase{"Steepest", -12.0f, 0.0f, 0.999f, 1.01f},
                                           KickCase{"AlmostFlat", -0.1f, 0.0f, 0.5f, 0.7f},
                                           KickCase{"Backwards", -12.0f, 180.0f, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
