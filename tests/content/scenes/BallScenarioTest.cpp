// The main player's kicks through the real scenes: the ball level's first round is his,
// he walks up to the ball, a press shows the arc and a release kicks the real ball.

#include <gtest/gtest.h>

#include <cmath>

#include "ScenarioFixture.h"
#include "characters/CharacterControllerNavigator.h"
#include "mechanics/Ball.h"
#include "mechanics/BallKickingBehaviour.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Destroy.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/LineRenderer.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;

// Brings up the football level from saved values and has its ball kicked from both sides. The
// first three tests use ReachTheBall and a scripted finger for the main player; the last two wait
// for an AI's turn. Runners are placed relative to the ball's heading, and results are read from
// the ball, the characters and the tournament controller. Input is queued for the next frame, so
// Press and Release each step once to have it played. A kick brings a new ball, so tests hold on
// to the old one before kicking.
constexpr Vec2 kFinger{270.0f, 585.0f};
// In the hybrid mode's cycle, the football level.
constexpr int kFootballGamesWon = 8;

// Drops the height, so that distances and directions are compared along the ground and a ball's
// lift does not count.
Vec3 Flat(Vec3 v) {
  return {v.x, 0.0f, v.z};
}

class BallScenarioTest : public ScenarioFixture {
 protected:
  // The view drives the main camera, which the ball's aim follows.
  BallScenarioTest() { engine.AddService<CameraBrain>(); }

  BallKickingBehaviour& Kicking() const { return *Player().GetComponent<BallKickingBehaviour>(); }

  void ReachTheBall() {
    // Both values must be stored before StartGame, as the level is chosen from them.
    GameDataX::Statistics::SetGamesWon(kFootballGamesWon);
    GameDataX::Set(SettingsKeys::ShootingMode, 2);
    StartGame();
    PressPlay();
    ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
    ASSERT_TRUE(StepUntil([&] { return Kicking().isActive; }, 20.0)) << "reached the ball";
    // Until the ball view has come in behind the ball.
    Step(90);
    ASSERT_NE(Kicking().ball.Get(), nullptr);
  }

  // Stops `runner` `metres` ahead of the ball on its line of flight and `aside` metres to
  // its right.
  static void StandBy(AIPlayer& runner, const Ball& ball, float metres, float aside = 0.0f) {
    // The runner is stopped and its navigator and controller are switched off so that it stays
    // where it is put; its shield is taken off so that a hit can count.
    runner.StopRunning();
    runner.SetShieldEnabled(false);
    if (auto* legs = runner.GetComponent<CharacterControllerNavigator>()) legs->SetEnabled(false);
    if (auto* walk = runner.GetComponent<CharacterController>()) walk->SetEnabled(false);
    // The ball's tilt is removed and the length restored, so that metres are measured along the
    // ground. A heading of (0, 0.6, 0.8) becomes (0, 0, 1); without the second step, 4 metres
    // would place the runner only 3.2 ahead.
    Vec3 along = ball.GetTransform().Forward();
    along.y = 0.0f;
    along = glm::normalize(along);
    // The order of the factors decides the side: for a heading along +z this gives +x, and swapped
    // it would point left.
    const Vec3 right = glm::cross(axis::Up, along);
    Vec3 at = ball.GetTransform().Position() + along * metres + right * aside;
    at.y = runner.GetTransform().Position().y;
    runner.GetTransform().SetPosition(at);
  }

  // The runners out of the ball's way, but for the first `kept`, which the test places.
  std::vector<AIPlayer*> ClearTheWay(const Ball& ball, std::size_t kept) {
    std::vector<AIPlayer*> runners = ActiveAIs();
    // The distance aside grows with the index so that the runners do not overlap: with two kept,
    // the next ones stand 12 and 14 metres to the right.
    for (std::size_t i = kept; i < runners.size(); ++i) {
      StandBy(*runners[i], ball, 6.0f, 8.0f + 2.0f * static_cast<float>(i));
    }
    return runners;
  }

  void Press() {
    Input::Script().Press(Input::Script().NextFrame(), kFinger);
    Step();
  }
  void Release() {
    Input::Script().Release(Input::Script().NextFrame());
    Step();
  }
};

TEST_F(BallScenarioTest, OneKickTakesOutTwoRunnersAndANewBallComes) {
  ReachTheBall();
  // Taken before the kick, because Kicking().ball refers to the fresh ball afterwards while this
  // stays with the one kicked.
  Ball& ball = *Kicking().ball;
  std::vector<AIPlayer*> runners = ClearTheWay(ball, 2);
  ASSERT_GE(runners.size(), 2u);
  StandBy(*runners[0], ball, 4.0f);
  StandBy(*runners[1], ball, 7.0f);
  Press();
  EXPECT_TRUE(ball.lineRenderer->Enabled()) << "the arc shows while the finger is down";
  Release();
  ASSERT_TRUE(StepUntil([&] { return ball.IsLaunched(); }, 1.0));
  EXPECT_FALSE(ball.lineRenderer->Enabled());
  Step(60);

  EXPECT_FALSE(runners[0]->canDie);
  EXPECT_FALSE(runners[1]->canDie) << "the ball flew on through the first";
  EXPECT_EQ(Controller().diedAICount, 2);
  EXPECT_TRUE(ball.IsHitAnyTarget());
  EXPECT_NE(Kicking().ball.Get(), &ball) << "a fresh ball at the spot";
  EXPECT_EQ(Kicking().state, HittingBehaviour::State::ReadyToShoot);
  EXPECT_EQ(Kicking().remainingAmmo, HittingBehaviour::kRoundsPerRound) << "kicks are free";
}

// A drag right turns the ball view (and the ball's heading with it); a drag up lifts the
// ball, never past its steepest kick.
TEST_F(BallScenarioTest, DraggingTurnsTheViewAndLiftsTheBallWithinItsLimits) {
  ReachTheBall();
  Ball& ball = *Kicking().ball;
  Transform& view = Kicking().ballCam->GetTransform();
  const float viewYaw = view.EulerAnglesWorld().y;
  Press();
  ScriptedInput& script = Input::Script();
  // The drag lasts 20 frames and 22 are stepped, so it has ended before the angles are read.
  script.Drag(script.NextFrame(), script.NextFrame() + 20, kFinger + Vec2(250.0f, 0.0f));
  Step(22);
  EXPECT_GT(DeltaAngle(viewYaw, view.EulerAnglesWorld().y), 3.0f);
  EXPECT_NEAR(DeltaAngle(view.EulerAnglesWorld().y, ball.GetTransform().EulerAnglesWorld().y), 0.0f,
              1.0f)
      << "the ball heads where the view looks";
  // Measured from zero, so that an angle of 350 degrees reads as -10. Tilting up makes the value
  // smaller.
  const float pitch = DeltaAngle(0.0f, ball.GetTransform().EulerAnglesWorld().x);
  // Starts from the same sideways offset at which the first drag ended, so only the height
  // changes, and goes far enough up to press against the limit.
  script.Drag(script.NextFrame(), script.NextFrame() + 40, kFinger + Vec2(250.0f, 2000.0f));
  Step(42);
  const float lifted = DeltaAngle(0.0f, ball.GetTransform().EulerAnglesWorld().x);
  EXPECT_LT(lifted, pitch - 1.0f) << "tilted up";
  // Up is negative, so the steepest kick is the lowest value allowed; the hundredth of a degree is
  // for rounding.
  EXPECT_GE(lifted, Ball::kHighestPitch - 0.01f);
  Release();
}

TEST_F(BallScenarioTest, ABallAtRestOnTheGrassSparesARunnerWhoWalksIntoIt) {
  ReachTheBall();
  Ball& ball = *Kicking().ball;
  AIPlayer* runner = ClearTheWay(ball, 0).front();
  Press();
  Release();
  ASSERT_TRUE(StepUntil([&] { return ball.IsLaunched(); }, 1.0));
  ASSERT_TRUE(StepUntil([&] { return !ball.canKill; }, 6.0)) << "lifeless after a second's roll";
  // The runner is put on the ball only once canKill is false; any earlier, the contact could still
  // take him out.
  StandBy(*runner, ball, 0.0f);
  Step(30);
  EXPECT_TRUE(runner->canDie);
  EXPECT_EQ(Controller().diedAICount, 0);
}

TEST_F(BallScenarioTest, AnAIShooterKicksFromHalfwayToTheBallAtTheTargetItAims) {
  GameDataX::Statistics::SetGamesWon(kFootballGamesWon);
  GameDataX::Set(SettingsKeys::ShootingMode, 2);
  StartGame();
  PressPlay();
  ASSERT_TRUE(PlayUntilAnAIShoots());
  AIPlayer* shooter = TournamentController::CurrentShooterAI.Get();
  ASSERT_NE(shooter, nullptr);
  // Taken before the shooter reaches its kicking place, since the halfway point is worked out from
  // here. A seat at x = 0 and a ball at x = 6 put it at x = 3, give or take half a metre.
  const Vec3 seat = shooter->GetTransform().Position();
  ASSERT_TRUE(StepUntil([&] { return shooter->shootRoutine.IsRunning(); }, 20.0));
  Ref<GameObject> tool = PrankToolSpawner::tool;
  ASSERT_TRUE(tool);
  // A copy of the position, since the ball moves once kicked and the aim is measured from where it
  // lay.
  const Vec3 spot = tool->GetTransform().Position();
  EXPECT_NEAR(glm::distance(Flat(shooter->GetTransform().Position()), Flat((seat + spot) * 0.5f)),
              0.0f, 0.5f)
      << "halfway between its seat and the ball";

  Ref<Ball> kicked = tool->GetComponent<Ball>();
  // The reference is tested on each pass, as the ball may be gone while the test waits.
  ASSERT_TRUE(StepUntil([&] { return kicked && kicked->IsLaunched(); }, 10.0));
  Step(1, 0.02);
  ASSERT_TRUE(kicked && shooter->aimTarget);
  const Vec3 flight = Flat(kicked->rigidbody->Velocity());
  const Vec3 towards = Flat(shooter->aimTarget->GetTransform().Position() - spot);
  // The dot product of two unit vectors is the cosine of the angle between them, so a value above
  // cos 15°, about 0.966, means less than 15 degrees off.
  EXPECT_GT(glm::dot(glm::normalize(flight), glm::normalize(towards)), std::cos(15.0f * kDegToRad))
      << "kicked at its target, give or take its aim error";
  EXPECT_GT(shooter->shootingTimer, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return PrankToolSpawner::tool.Get() != tool.Get(); }, 1.0));
  const Ball* next = PrankToolSpawner::tool->GetComponent<Ball>();
  ASSERT_NE(next, nullptr) << "a new ball on the spot for the next kick";
  EXPECT_FALSE(next->IsLaunched());
}

TEST_F(BallScenarioTest, AnAIShooterWhoseBallIsGoneFiresItsPlanFromTheGun) {
  GameDataX::Statistics::SetGamesWon(kFootballGamesWon);
  GameDataX::Set(SettingsKeys::ShootingMode, 2);
  StartGame();
  PressPlay();
  ASSERT_TRUE(PlayUntilAnAIShoots());
  AIPlayer* shooter = DisarmTheShooter();
  ASSERT_NE(shooter, nullptr);
  ASSERT_TRUE(PrankToolSpawner::tool);
  Destroy(*PrankToolSpawner::tool);
  // One entry in each list makes a plan of a single shot, with the main player as its target.
  shooter->shootingData = {Vec3(1.0f, 0.0f, 0.0f)};
  shooter->targetData = {Ref<BasePlayer>(&Player())};
  EXPECT_TRUE(StepUntil([&] { return shooter->shootCount >= 1; }, 10.0)) << "a planned miss";
  // A hit clears canDie, as it does for the runners in the first test, so true here means that the
  // shot missed.
  EXPECT_TRUE(Player().canDie);
}

}  // namespace
}  // namespace bp::test
