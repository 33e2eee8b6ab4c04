// A swipe off the joystick dodges once it is longer than a twentieth of the screen's height:
// up jumps, down rolls; anything shorter is a tap.

#include <gtest/gtest.h>

#include <memory>

#include "characters/AnimatorConstants.h"
#include "characters/MainPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

// One vertical swipe and the DodgeType it should leave behind; 0 stands for no dodge.
struct SwipeCase {
  const char* name;
  float twentieths;  // of the screen's height, upwards
  // Added with its own sign, so a downward swipe needs a negative value to become longer.
  int extraPixels;
  int dodge;
};

class SwipeDodgeTest : public EngineFixture, public ::testing::WithParamInterface<SwipeCase> {
 protected:
  // Dodging is switched on in the settings and the animator gets its controller before MainPlayer
  // is added. The controller declares DodgeType with a default of 0, which is what a mere tap has
  // to leave unchanged.
  SwipeDodgeTest() {
    GameDataX::SetStore(&store);
    GameDataX::Set(SettingsKeys::IsDodgeAvailable, 1);
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back(
        {std::string(AnimatorConstants::DodgeType), ParameterType::Int, 0.0f});
    GameObject& root = Create("Main");
    animator = &root.AddComponent<Animator>();
    animator->SetController(controller);
    root.AddComponent<MainPlayer>();
    Step();
  }
  ~SwipeDodgeTest() override { GameDataX::SetStore(nullptr); }

  MemorySettingsStore store;
  Animator* animator = nullptr;
};

TEST_P(SwipeDodgeTest, DodgesOnlyPastATwentiethOfTheScreen) {
  const SwipeCase& c = GetParam();
  const float height = static_cast<float>(Input::ScreenHeight());
  // Screen y grows upwards.
  const Vec2 from{300.0f, height / 2.0f};
  // On a screen 1000 pixels high a twentieth is 50: the exact case moves 50 pixels and must not
  // dodge, while two extra pixels make 52 and do.
  const Vec2 to = from + Vec2(0.0f, c.twentieths * height / 20.0f + c.extraPixels);
  ScriptedInput& script = Input::Script();
  const int first = script.NextFrame();
  // The finger goes down, moves over frames 1 to 4 and lifts on frame 5, counted from the first
  // scripted one. The eight steps therefore cover the whole gesture with a little time to spare.
  script.Press(first, from).Drag(first + 1, first + 4, to).Release(first + 5);
  Step(8);
  EXPECT_EQ(animator->GetInteger(AnimatorConstants::DodgeType), c.dodge);
}

// Each direction is tried at the limit and two pixels beyond it, which pins the comparison as
// strictly greater.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeDodgeTest,
                         ::testing::Values(SwipeCase{"ExactlyATwentiethUp", 1.0f, 0, 0},
                                           SwipeCase{"JustPastItUp", 1.0f, 2, MainPlayer::kJump},
                                           SwipeCase{"ExactlyATwentiethDown", -1.0f, 0, 0},
                                           SwipeCase{"JustPastItDown", -1.0f, -2,
                                                     MainPlayer::kRoll}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
