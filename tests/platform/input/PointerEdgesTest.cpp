/*
 * Plays scripted pointer and key input frame by frame and checks what the input service reports
 * after each step. A script is set up before the first step, and its frame numbers count steps
 * from zero. Down and up are edges that last one frame, while held is a level that lasts until
 * release. Screen size and density queries are checked as well, including what they give when the
 * display reports nothing usable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace bp {
namespace {

// "D" down, "H" held, "U" up, "-" nothing; one letter group per frame.
std::string Describe(const ButtonState& s) {
  // The letters are added in a fixed order, so a frame with all three flags reads "DHU" whatever
  // order the events came in.
  std::string text;
  if (s.down) text += 'D';
  if (s.held) text += 'H';
  if (s.up) text += 'U';
  return text.empty() ? "-" : text;
}

struct EdgeCase {
  std::string name;
  std::function<void(ScriptedInput&)> script;
  std::vector<std::string> frames;
};

class PointerEdges : public test::EngineFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PointerEdges, ReportsEachFrame) {
  GetParam().script(Input::Script());
  std::vector<std::string> seen;
  // The expected list also sets how many frames are run, so a trailing "-" in a case is what
  // proves that an edge has ended.
  for (std::size_t i = 0; i < GetParam().frames.size(); ++i) {
    Step();
    seen.push_back(Describe(Input::Service().Pointer()));
  }
  EXPECT_EQ(seen, GetParam().frames);
}

const Vec2 kPoint{10.0f, 20.0f};

// Edges add up within a frame while held shows how the frame ended. A tap gives "DU" with no H
// because the button is up again by then; a release followed by a press in frame 2 gives "DHU"
// because it is down. A release with nothing pressed, or a second press while held, adds no edge.
INSTANTIATE_TEST_SUITE_P(
    Script, PointerEdges,
    ::testing::Values(
        EdgeCase{"PressHoldRelease",
                 [](ScriptedInput& s) { s.Press(1, kPoint).Release(4); },
                 {"-", "DH", "H", "H", "U", "-"}},
        EdgeCase{
            "TapInOneFrame", [](ScriptedInput& s) { s.Tap(2, kPoint); }, {"-", "-", "DU", "-"}},
        EdgeCase{
            "ReleaseAndPressAgainInOneFrame",
            [](ScriptedInput& s) { s.Press(0, kPoint).Release(2).Press(2, kPoint).Release(3); },
            {"DH", "H", "DHU", "U"}},
        EdgeCase{
            "ReleaseWithoutPressIsIgnored", [](ScriptedInput& s) { s.Release(0); }, {"-", "-"}},
        EdgeCase{"SecondPressWhileHeldIsIgnored",
                 [](ScriptedInput& s) { s.Press(0, kPoint).Press(1, kPoint).Release(2); },
                 {"DH", "H", "U"}}),
    [](const auto& info) { return info.param.name; });

class InputFrames : public test::EngineFixture {};

TEST_F(InputFrames, DragMovesEvenlyAndArrivesOnItsLastFrame) {
  // The drag starts from the last position and covers (200, 400) in 4 frames, so each adds (50,
  // 100): frame 1 is at (150, 200) and frame 4 is exactly on the target. The release in frame 5
  // stays there.
  Input::Script().Press(0, {100.0f, 100.0f}).Drag(1, 4, {300.0f, 500.0f}).Release(5);
  std::vector<Vec2> positions;
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    positions.push_back(Input::PointerPosition());
  }
  const std::vector<Vec2> expected{{100, 100}, {150, 200}, {200, 300},
                                   {250, 400}, {300, 500}, {300, 500}};
  EXPECT_EQ(positions, expected);
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_TRUE(Input::Script().Finished());
}

TEST_F(InputFrames, EveryCallbackOfAFrameSeesTheSameEdge) {
  // Samples the down edge from both kinds of callback, so the two lists can be compared frame by
  // frame.
  struct Reader : Component {
    std::vector<int> fixedDowns, frameDowns;
    void OnFixedStep() override { fixedDowns.push_back(Input::PointerDown() ? 1 : 0); }
    void OnFrame() override { frameDowns.push_back(Input::PointerDown() ? 1 : 0); }
  };
  auto& reader = Create().AddComponent<Reader>();
  Input::Script().Tap(1, kPoint);
  // 0.04 s frames run two fixed steps each.
  Step(3, 0.04);
  EXPECT_EQ(reader.frameDowns, (std::vector<int>{0, 1, 0}));
  // The tap falls in frame 1, whose two fixed steps are entries 2 and 3. Both must see it: an edge
  // used up by the first fixed step would give 1, 0.
  EXPECT_EQ(reader.fixedDowns, (std::vector<int>{0, 0, 1, 1, 0, 0}));
}

TEST_F(InputFrames, ScriptedKeysLatchLikeThePointer) {
  Input::Script().TapKey(0, Key::Back).PressKey(1, Key::F3).ReleaseKey(2, Key::F3);
  Step();
  // Pressed and released within frame 0, yet both edges are visible in that frame. A quick tap is
  // therefore not lost between two steps.
  EXPECT_TRUE(Input::BackPressed());
  EXPECT_TRUE(Input::KeyUp(Key::Back));
  Step();
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_TRUE(Input::KeyDown(Key::F3));
  EXPECT_TRUE(Input::KeyHeld(Key::F3));
  Step();
  EXPECT_TRUE(Input::KeyUp(Key::F3));
  EXPECT_FALSE(Input::KeyHeld(Key::F3));
}

struct DpiCase {
  const char* name;
  float reported;
  float expected;
};

class ScreenDensity : public test::EngineFixture, public ::testing::WithParamInterface<DpiCase> {};

// A density that is zero, negative or not a number is replaced by 100, while width and height are
// still taken from the same call. NaN has its own case because it compares false with everything,
// so a plain "<= 0" check would let it through.
TEST_P(ScreenDensity, FallsBackWhenTheDisplayReportsNone) {
  Input::Service().SetScreen({1080, 2340, GetParam().reported, 2.0f});
  EXPECT_FLOAT_EQ(Input::Dpi(), GetParam().expected);
  EXPECT_EQ(Input::ScreenWidth(), 1080);
  EXPECT_EQ(Input::ScreenHeight(), 2340);
}

INSTANTIATE_TEST_SUITE_P(Reported, ScreenDensity,
                         ::testing::Values(DpiCase{"Zero", 0.0f, 100.0f},
                                           DpiCase{"Negative", -3.0f, 100.0f},
                                           DpiCase{"NotANumber", std::nanf(""), 100.0f},
                                           DpiCase{"Reported", 326.0f, 326.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// No screen is set here, so this also relies on sizes set by other tests in the same process not
// carrying over.
TEST_F(InputFrames, UntoldScreenIsThePhoneShapedWindow) {
  EXPECT_EQ(Input::ScreenWidth(), 540);
  EXPECT_EQ(Input::ScreenHeight(), 1170);
  EXPECT_FLOAT_EQ(Input::Dpi(), InputService::kDefaultDpi);
}

}  // namespace
}  // namespace bp
