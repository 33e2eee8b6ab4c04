/*
 * Checks how RunningBehaviour turns the joystick into a heading. The runner heads for the finish
 * line, and the stick, scaled by the sensitivity setting, turns it away from that line by up to 60
 * degrees. Each case runs for half a second on open ground and then compares the heading with the
 * direction to the finish. Finish line and sensitivity are static, so the fixture restores them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/Joystick.h"
#include "characters/RunningBehaviour.h"
#include "core/ReferencePoints.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct SteerCase {
  const char* what;
  float stick;
  float sensitivity;
  float degreesRight;  // of the line to the finish
};

class RunningBehaviourTest : public EngineFixture, public ::testing::WithParamInterface<SteerCase> {
 protected:
  RunningBehaviourTest() {
    GameObject& ground = Create("Ground");
    ground.SetLayer(Layers::kGround);
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
    GameObject& finish = Create("Finish");
    finish.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    ReferencePoints::finishLine = &finish;
    runner = &Create("Runner");
    runner->GetTransform().SetPosition({0.0f, 0.05f, 0.0f});
    auto& capsule = runner->AddComponent<CharacterController>();
    capsule.SetCenter({0.0f, 1.0f, 0.0f});
    running = &runner->AddComponent<RunningBehaviour>();
    stick = &runner->AddComponent<Joystick>();
    running->joystick = stick;
    // Keeps the runner in place during the set-up frame, so that the run begins only once the case
    // has set its speed and sensitivity.
    running->SetEnabled(false);
    Step();
  }
  ~RunningBehaviourTest() override {
    ReferencePoints::finishLine.Reset();
    GameDataX::Constants::Sensitivity = GameDataX::Constants::DefaultSensitivity;
  }

  GameObject* runner = nullptr;
  RunningBehaviour* running = nullptr;
  Joystick* stick = nullptr;
};

TEST_P(RunningBehaviourTest, TheStickTurnsTheRunAwayFromTheFinishLine) {
  const SteerCase& c = GetParam();
  GameDataX::Constants::Sensitivity = c.sensitivity;
  running->movementSpeed = 3.0f;
  running->SetEnabled(true);
  stick->SetHorizontal(c.stick);
  const Vec3 start = runner->GetTransform().Position();
  Step(30);
  const Vec3 at = runner->GetTransform().Position();
  // Half a second at 3 m/s covers about 1.5 m. A runner standing still could otherwise pass the
  // centred case.
  ASSERT_GT(glm::length(at - start), 1.0f) << "it runs";
  // The heading against the line to the finish from where it is now; clockwise from above
  // (towards +X) is to the right.
  const Vec3 heading = runner->GetTransform().Forward();
  // Measured from the present position, because the direction to the finish shifts as the runner
  // moves sideways.
  const Vec3 toFinish = Vec3{0.0f, 0.0f, 20.0f} - at;
  // With x before z, atan2 gives 0 along +Z and grows towards +X, so a positive difference is a
  // turn to the right.
  const float degrees =
      glm::degrees(std::atan2(heading.x, heading.z) - std::atan2(toFinish.x, toFinish.z));
  EXPECT_NEAR(degrees, c.degreesRight, 0.5f);
  if (c.stick != 0.0f) {
    EXPECT_EQ(at.x > start.x, c.stick > 0.0f) << "moved to that side";
  }
}

// The expected angle is 60 degrees times the stick times a third of the sensitivity, held within
// 60. Half left at 6 gives -0.5 * 2 = -1, the full -60; full right at 1.5 gives 0.5, so 30. A
// stick value of 3 counts as 1.
INSTANTIATE_TEST_SUITE_P(Stick, RunningBehaviourTest,
                         ::testing::Values(SteerCase{"centred", 0.0f, 3.0f, 0.0f},
                                           SteerCase{"full_right", 1.0f, 3.0f, 60.0f},
                                           SteerCase{"half_left", -0.5f, 3.0f, -30.0f},
                                           SteerCase{"beyond_the_rim_is_full", 3.0f, 3.0f, 60.0f},
                                           SteerCase{"keen_half_left_is_full", -0.5f, 6.0f, -60.0f},
                                           SteerCase{"gentle_full_right", 1.0f, 1.5f, 30.0f}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bp::test
