// The self-contained kick: drag to turn, the marker at the landing, release to launch, back
// at the start five seconds later.

#include "mechanics/FootballController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

// A metre above the origin. Ball places the football here, and the return after a kick is measured
// against it.
constexpr Vec3 kStart{0.0f, 1.0f, 0.0f};

class FootballControllerTest : public EngineFixture {
 protected:
  // The pose is set before the controller is added and the marker is assigned before the first
  // Step, so the controller's first frame already finds its collider, rigidbody, target and
  // heading in place.
  FootballController& Ball(Vec3 euler = FootballController::kRestingEuler) {
    GameObject& ball = Create("Football");
    ball.GetTransform().SetPosition(kStart);
    ball.GetTransform().SetEulerAnglesWorld(euler);
    ball.AddComponent<SphereCollider>().SetRadius(0.11f);
    ball.AddComponent<Rigidbody>();
    auto& kick = ball.AddComponent<FootballController>();
    kick.target = &Create("Marker");
    Step();
    return kick;
  }
};

TEST_F(FootballControllerTest, ADragTurnsTheBallAndMovesTheMarkerThenTheReleaseKicks) {
  FootballController& kick = Ball();
  const float startYaw = kick.GetTransform().EulerAnglesWorld().y;
  ScriptedInput& script = Input::Script();
  const int first = script.NextFrame();
  const Vec2 from{300.0f, 500.0f};
  // Press on frame n and drag over n+1 to n+10 take eleven frames, so Step(12) plays them all with
  // one to spare. No release is scripted yet, which keeps the ball held.
  script.Press(first, from).Drag(first + 1, first + 10, from + Vec2(300.0f, 0.0f));
  Step(12);
  EXPECT_GT(DeltaAngle(startYaw, kick.GetTransform().EulerAnglesWorld().y), 1.0f);
  const Vec3 marked = kick.target->GetTransform().Position();
  EXPECT_NEAR(glm::distance(marked, kick.LandingEstimate()), 0.0f, 1e-3f);

  // Read before the release, because the launch velocity is compared with the heading the ball had
  // at that moment.
  const Vec3 forward = kick.GetTransform().Forward();
  script.Release(script.NextFrame());
  Step();
  EXPECT_EQ(kick.state, FootballController::State::waitingTheBallToLand);
  EXPECT_NEAR(glm::distance(kick.rb->Velocity(), forward * kick.forceMultiplier), 0.0f, 0.5f);
}

TEST_F(FootballControllerTest, FiveSecondsAfterTheKickItIsBackAtTheStartAndReady) {
  FootballController& kick = Ball();
  ScriptedInput& script = Input::Script();
  // A press and a release one frame later, with no drag between them, kick the ball along its
  // resting heading.
  script.Press(script.NextFrame(), {300.0f, 500.0f}).Release(script.NextFrame() + 1);
  Step(3);
  ASSERT_EQ(kick.state, FootballController::State::waitingTheBallToLand);
  // At 60 frames a second this is four seconds, and the 70 frames below bring the total to about
  // 5.2, just past the return.
  Step(240);
  EXPECT_EQ(kick.state, FootballController::State::waitingTheBallToLand) << "four seconds on";
  EXPECT_GT(glm::distance(kick.GetTransform().Position(), kStart), 1.0f) << "away in flight";
  Step(70);
  EXPECT_EQ(kick.state, FootballController::State::readyToShoot);
  EXPECT_NEAR(glm::distance(kick.GetTransform().Position(), kStart), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(kick.rb->Velocity()), 0.0f, 1e-3f);
  // DeltaAngle compares around the circle, so a pitch read back as 315 still matches -45.
  const Vec3 euler = kick.GetTransform().EulerAnglesWorld();
  EXPECT_NEAR(DeltaAngle(euler.x, -45.0f), 0.0f, 1e-2f);
  EXPECT_NEAR(DeltaAngle(euler.y, 90.0f), 0.0f, 1e-2f);
}

struct LandingCase {
  const char* name;
  Vec3 euler;
  Vec3 landing;  // from the ball
};

class LandingEstimateTest : public FootballControllerTest,
                            public ::testing::WithParamInterface<LandingCase> {};

// At 12 m/s and 45 degrees up the reach is 12² / 9.81 = 14.68 m, whichever way it faces.
TEST_P(LandingEstimateTest, LiesAlongTheBallsHeadingAtTheFlightsReach) {
  const LandingCase& c = GetParam();
  FootballController& kick = Ball(c.euler);
  EXPECT_NEAR(glm::distance(kick.LandingEstimate() - kStart, c.landing), 0.0f, 0.02f);
}

// Negative pitch points up. For 20 degrees down the range formula would give 14.68 × sin(-40°) =
// -9.4 m, behind the ball; the expected landing is the ball's own position instead.
INSTANTIATE_TEST_SUITE_P(
    Headings, LandingEstimateTest,
    ::testing::Values(LandingCase{"AlongPlusX", {-45.0f, 90.0f, 0.0f}, {14.68f, 0.0f, 0.0f}},
                      LandingCase{"AlongMinusZ", {-45.0f, 180.0f, 0.0f}, {0.0f, 0.0f, -14.68f}},
                      LandingCase{"AimedDown", {20.0f, 90.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
