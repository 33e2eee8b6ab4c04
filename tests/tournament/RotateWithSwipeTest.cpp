/*
 * Feeds scripted touches to a RotateWithSwipe component and reads the rotation they leave. Turner
 * builds the component, Swipe plays one whole gesture, and Sign reduces an angle to a direction.
 * The drag cases therefore check direction and the clamp's limit, not the degrees turned per
 * pixel.
 */
#include "tournament/RotateWithSwipe.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct SwipeCase {
  const char* what;
  Vec2 drag;  // pixels, over the swipe
  bool clampX;
  // Signs of the turn once the drag ends: -1, 0 or 1.
  int pitchSign;
  int yawSign;
};

class RotateWithSwipeTest : public EngineFixture, public ::testing::WithParamInterface<SwipeCase> {
 protected:
  RotateWithSwipe& Turner(bool clampX) {
    auto& turner = Create("Aim").AddComponent<RotateWithSwipe>();
    turner.clampX = clampX;
    turner.viewRangeX = {-5.0f, 5.0f};
    return turner;
  }
  // The press is on the first free frame, the drag fills the next twenty and the release follows,
  // 22 frames in all. Stepping 25 leaves three to spare after the release.
  void Swipe(Vec2 drag) {
    const Vec2 from{300.0f, 400.0f};
    ScriptedInput& script = Input::Script();
    const int first = script.NextFrame();
    script.Press(first, from).Drag(first + 1, first + 20, from + drag).Release(first + 21);
    Step(25);
  }
  // DeltaAngle brings the angle into the signed half turn first, so an Euler angle of 355 counts
  // as -5 and gives -1. Within half a degree of zero counts as no turn.
  static int Sign(float degrees) {
    const float angle = DeltaAngle(0.0f, degrees);
    return angle > 0.5f ? 1 : (angle < -0.5f ? -1 : 0);
  }
};

// A drag up lifts the aim (a negative pitch), a drag right turns it right; the clamp holds
// the pitch within its range however far the finger goes.
TEST_P(RotateWithSwipeTest, TurnsWithTheDrag) {
  const SwipeCase& c = GetParam();
  RotateWithSwipe& turner = Turner(c.clampX);
  Swipe(c.drag);
  const Vec3 euler = turner.GetTransform().EulerAnglesWorld();
  EXPECT_EQ(Sign(euler.x), c.pitchSign);
  EXPECT_EQ(Sign(euler.y), c.yawSign);
  if (c.clampX) {
    EXPECT_LE(std::abs(DeltaAngle(0.0f, euler.x)), 5.0f + 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, RotateWithSwipeTest,
                         ::testing::Values(SwipeCase{"right", {200.0f, 0.0f}, false, 0, 1},
                                           SwipeCase{"left", {-200.0f, 0.0f}, false, 0, -1},
                                           SwipeCase{"up", {0.0f, 200.0f}, false, -1, 0},
                                           SwipeCase{
                                               "far_down_clamped", {0.0f, -900.0f}, true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RotateWithSwipeTest, TakesTheStoredSensitivityAndLeavesDragsOnTheUiAlone) {
  RotateWithSwipe& turner = Turner(false);
  EXPECT_FLOAT_EQ(turner.Sensitivity, 3.0f);
  EXPECT_GT(turner.DPI, 0.0f);
  GameObject& button = Create("Button");
  button.SetLayer(Layers::kUI);
  // The selection must stand before the press. The drag is diagonal and the clamp off, so a turn
  // on either axis would break the exact comparison below.
  ui::Events().SetSelected(&button);
  Swipe({200.0f, 200.0f});
  EXPECT_EQ(turner.GetTransform().Rotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace bp::test
