// The follow view of a running round keeps the main player's runner on the screen however
// hard he steers.

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "characters/MainPlayer.h"
#include "content/scenes/JoystickWidget.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/ui/RectTransform.h"

namespace bp::test {
namespace {

// Head and feet of a standing runner above his position, in metres.
constexpr float kHeadHeight = 1.8f;

class FollowViewScenarioTest : public ScenarioFixture, public ::testing::WithParamInterface<Key> {
 protected:
  FollowViewScenarioTest() { engine.AddService<CameraBrain>(); }

  // True while the runner, feet to head, is inside the picture and in front of the camera.
  bool RunnerInFrame() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 feet = Player().GetTransform().Position();
    for (const Vec3 point : {feet, feet + Vec3(0.0f, kHeadHeight, 0.0f)}) {
      const Vec3 at = camera->WorldToViewportPoint(point);
      if (at.z <= 0.0f || at.x < 0.0f || at.x > 1.0f || at.y < 0.0f || at.y > 1.0f) return false;
    }
    return true;
  }
};

TEST_P(FollowViewScenarioTest, TheRunnerStaysInFrameWhileSteeringHardToOneSide) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(PlayUntilAnAIShoots());
  ASSERT_NE(DisarmTheShooter(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Player().CanSteer(); }, 20.0));
  Step(30);  // the follow view has taken over
  ScriptedInput& script = Input::Script();
  script.PressKey(script.NextFrame(), GetParam());
  const auto* widget = FindFirst<content::scenes::JoystickWidget>(true);
  ASSERT_NE(widget, nullptr);
  int framesOut = 0;
  int framesSteered = 0;
  float knobX = 0.0f;
  StepUntil(
      [&] {
        if (!Player().CanSteer()) return true;
        ++framesSteered;
        framesOut += RunnerInFrame() ? 0 : 1;
        if (framesSteered == 30) knobX = widget->knob->AnchoredPosition().x;
        return framesSteered >= 240;
      },
      10.0);
  EXPECT_GT(framesSteered, 60) << "he ran and steered";
  EXPECT_EQ(knobX, GetParam() == Key::Left ? -widget->reach : widget->reach)
      << "the knob shows the keys' steer";
  EXPECT_EQ(framesOut, 0) << "frames the runner was out of the picture, of " << framesSteered;
}

INSTANTIATE_TEST_SUITE_P(Sides, FollowViewScenarioTest, ::testing::Values(Key::Left, Key::Right),
                         [](const ::testing::TestParamInfo<Key>& info) {
                           return info.param == Key::Left ? "Left" : "Right";
                         });

}  // namespace
}  // namespace bp::test
