/*
 * Drives buttons, toggles and sliders with the scripted pointer and checks their values, events
 * and looks. Each pointer helper runs a frame through the engine, so the checks after it see the
 * finished result; the hierarchy test calls Step itself because no pointer moves there. One canvas
 * unit is one pixel and elements are placed by their bottom-left corner, so pointer positions can
 * be compared directly with the rects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace bp::ui::test {
namespace {

using ::testing::ElementsAre;

class WidgetsTest : public UiFixture {
 protected:
  // The base fixture is constructed before this member, so MakeCanvas can be called here.
  // GoogleTest builds a new fixture for each test, which gives each its own canvas.
  GameObject& canvas = MakeCanvas();
};

TEST_F(WidgetsTest, AButtonTintsWhilePressedAndClicksOnRelease) {
  GameObject& object = MakeImage(canvas, "Play", {100, 100}, {300, 100});
  auto& button = object.AddComponent<Button>();
  Selectable::ColorBlock colors;
  colors.pressed = {0.5f, 0.5f, 0.5f, 1.0f};
  button.SetColors(colors);
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Image& image = *object.GetComponent<Image>();

  PressAt({200, 150});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(image.Tint(), colors.pressed);
  // The image is white, so the drawn colour equals the tint itself.
  EXPECT_EQ(Ui().DrawList().quads.at(0).color, colors.pressed);
  // Sliding off shows the button released; coming back shows it pressed again.
  MoveTo({900, 900});
  EXPECT_EQ(image.Tint(), kWhite);
  MoveTo({200, 150});
  EXPECT_EQ(image.Tint(), colors.pressed);
  // The pointer is back inside the rect when it lets go, so sliding off and returning still ends
  // in exactly one click.
  ReleaseAt({200, 150});
  EXPECT_EQ(image.Tint(), kWhite);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AScaledButtonShrinksWhilePressedAndComesBack) {
  GameObject& object = MakeImage(canvas, "Play", {100, 100}, {300, 100});
  auto& button = object.AddComponent<Button>();
  button.SetTransition(Selectable::Transition::Scale);
  button.SetPressedScale(0.5f);
  // The pressed scale multiplies the element's own: 2 × 0.5 gives 1 while held, and the release
  // must bring back 2 rather than a plain 1. The rect scales about its bottom-left pivot, so (150,
  // 150) is inside it at both sizes.
  object.GetComponent<RectTransform>()->SetScale({2.0f, 2.0f});
  PressAt({150, 150});
  EXPECT_EQ(object.GetComponent<RectTransform>()->Scale(), Vec2(1.0f));
  ReleaseAt({150, 150});
  EXPECT_EQ(object.GetComponent<RectTransform>()->Scale(), Vec2(2.0f));
  EXPECT_EQ(object.GetComponent<Image>()->Tint(), kWhite);
}

TEST_F(WidgetsTest, AButtonThatIsNotInteractableLooksDisabledAndDoesNotClick) {
  GameObject& object = MakeImage(canvas, "Play", {100, 100}, {300, 100});
  auto& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.SetInteractable(false);
  TapAt({150, 150});
  EXPECT_EQ(clicks, 0);
  // The button was given no colours of its own, so a default ColorBlock supplies the expected
  // tint.
  EXPECT_EQ(object.GetComponent<Image>()->Tint(), Selectable::ColorBlock{}.disabled);
  // The same tap now clicks, which shows that the switch stopped the first one and not a wrong
  // position.
  button.SetInteractable(true);
  TapAt({150, 150});
  EXPECT_EQ(clicks, 1);
}

// The groups above a widget are kept between frames: each change of the hierarchy must be
// seen by the next frame's look, and a group's own switch at once.
TEST_F(WidgetsTest, AButtonLooksAtTheGroupsAboveItWhereverItMoves) {
  GameObject& locked = MakeElement(canvas, "Locked", {0, 0}, {1125, 1200});
  locked.AddComponent<CanvasGroup>().SetInteractable(false);
  GameObject& open = MakeElement(canvas, "Open", {0, 1200}, {1125, 1200});
  GameObject& object = MakeImage(locked, "Play", {100, 100}, {300, 100});
  object.AddComponent<Button>();
  const Image& image = *object.GetComponent<Image>();
  const Color disabled = Selectable::ColorBlock{}.disabled;
  // The steps build on each other, so their order matters. The third leaves the button under the
  // first group and the fourth unlocks that group, so the disabled tint in the fifth can only come
  // from the canvas's group.
  const struct {
    const char* change;
    std::function<void()> apply;
    Color tint;
  } steps[] = {
      {"under the locked group", [] {}, disabled},
      {"moved out from under it", [&] { object.GetTransform().SetParent(&open.GetTransform()); },
       kWhite},
      {"moved back", [&] { object.GetTransform().SetParent(&locked.GetTransform()); }, disabled},
      {"the group unlocked", [&] { locked.GetComponent<CanvasGroup>()->SetInteractable(true); },
       kWhite},
      {"a locked group added on the way up",
       [&] { canvas.AddComponent<CanvasGroup>().SetInteractable(false); }, disabled},
      {"that group switched off", [&] { canvas.GetComponent<CanvasGroup>()->SetEnabled(false); },
       kWhite},
  };
  for (const auto& step : steps) {
    step.apply();
    Step();
    EXPECT_EQ(image.Tint(), step.tint) << step.change;
  }
}

TEST_F(WidgetsTest, AToggleFlipsOnEachTapAndShowsItsGraphicWhenOn) {
  GameObject& object = MakeImage(canvas, "Sound", {100, 100}, {200, 100});
  auto& toggle = object.AddComponent<Toggle>();
  // The check covers 110 to 160 on both axes, so a tap at (150, 150) falls on it as well as on the
  // toggle. The toggle must flip whether or not its child is showing.
  GameObject& check = MakeImage(object, "Check", {10, 10}, {50, 50});
  toggle.SetGraphic(check.GetComponent<Image>());
  std::vector<bool> changes;
  toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  TapAt({150, 150});
  // A new toggle starts on, so the first tap turns it off.
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(check.GetComponent<Image>()->Enabled());
  // With the check hidden, only the toggle's own image is drawn.
  EXPECT_EQ(Ui().DrawList().quads.size(), 1u);
  TapAt({150, 150});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.GetComponent<Image>()->Enabled());
  toggle.SetIsOn(true);  // no change, no event
  // This does turn the value off, but it must add nothing to the list, which holds just the two
  // taps.
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_THAT(changes, ElementsAre(false, true));
}

struct SliderCase {
  const char* name;
  Slider::Direction direction;
  Vec2 press;  // on a track from (100, 100) to (500, 500)
  // A value in the test's range of 10 to 20, not a fraction. A press at x 200 is 100 along the 400
  // wide track, a quarter: 12.5 from the left, 17.5 from the right.
  float expected;
};

class SliderTest : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTest, APressSetsTheValueAlongTheTrack) {
  GameObject& canvas = MakeCanvas();
  // The track is square, so vertical directions have the same 400 units to run along as horizontal
  // ones.
  auto& slider = MakeImage(canvas, "Slider", {100, 100}, {400, 400}).AddComponent<Slider>();
  slider.SetRange(10.0f, 20.0f);
  slider.SetDirection(GetParam().direction);
  PressAt(GetParam().press);
  EXPECT_NEAR(slider.Value(), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SliderTest,
    ::testing::Values(SliderCase{"LeftToRight", Slider::Direction::LeftToRight, {200, 300}, 12.5f},
                      SliderCase{"RightToLeft", Slider::Direction::RightToLeft, {200, 300}, 17.5f},
                      SliderCase{"BottomToTop", Slider::Direction::BottomToTop, {300, 400}, 17.5f},
                      SliderCase{"TopToBottom", Slider::Direction::TopToBottom, {300, 400}, 12.5f},
                      SliderCase{"PastTheEnd", Slider::Direction::LeftToRight, {500, 300}, 20.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetsTest, ASliderFollowsADragAndMovesItsFillAndHandle) {
  GameObject& object = MakeImage(canvas, "Sensitivity", {100, 100}, {400, 50});
  auto& slider = object.AddComponent<Slider>();
  GameObject& fill = MakeImage(object, "Fill", {0, 0}, {0, 0});
  GameObject& handle = MakeImage(object, "Handle", {0, 0}, {40, 40});
  slider.SetFillRect(fill.GetComponent<RectTransform>());
  slider.SetHandleRect(handle.GetComponent<RectTransform>());
  slider.SetRange(0.0f, 10.0f);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

  // The value is the distance along the track times the range: x 230 is 130 of 400, or 0.325,
  // which makes 3.25 before rounding.
  PressAt({110, 120});  // 0.25 rounds to 0: no change
  MoveTo({230, 120});   // 3.25 → 3
  MoveTo({238, 120});   // 3.45 → 3: no event
  // The pointer is now outside the slider's rect, which ends at x 500, yet the drag begun inside
  // still drives the value.
  MoveTo({900, 120});   // clamped to 10
  ReleaseAt({900, 120});
  EXPECT_THAT(values, ElementsAre(3.0f, 10.0f));
  // The slider places its parts by anchors, as fractions of its own rect: 10 of 10 gives 1, and 5
  // gives 0.5 below.
  EXPECT_EQ(fill.GetComponent<RectTransform>()->AnchorMax().x, 1.0f);
  EXPECT_EQ(handle.GetComponent<RectTransform>()->AnchorMin().x, 1.0f);
  slider.SetValue(5.0f);
  EXPECT_EQ(handle.GetComponent<RectTransform>()->AnchorMin().x, 0.5f);
}

TEST_F(WidgetsTest, ASliderWithAnEmptyRangeOrBadValuesStaysFinite) {
  GameObject& object = MakeImage(canvas, "Slider", {100, 100}, {400, 50});
  auto& slider = object.AddComponent<Slider>();
  slider.SetRange(3.0f, 3.0f);
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(slider.Value(), 3.0f);
  // With both ends equal the fraction would be 0 / 0, so 0 is expected, and a press anywhere can
  // only give 3.
  EXPECT_EQ(slider.NormalizedValue(), 0.0f);
  PressAt({300, 120});
  EXPECT_EQ(slider.Value(), 3.0f);
  ReleaseAt({300, 120});
  // A flat track (zero width) ignores presses instead of dividing by zero.
  slider.SetRange(0.0f, 1.0f);
  object.GetComponent<RectTransform>()->SetSizeDelta({0.0f, 50.0f});
  slider.SetValue(0.25f);
  // The event goes straight to the slider, so the check does not depend on a pointer hitting a
  // rect without width. Any division here would be by that zero width, and the value must stay at
  // 0.25.
  PointerEvent drag;
  drag.position = {100, 120};
  slider.OnDrag(drag);
  EXPECT_EQ(slider.Value(), 0.25f);
}

}  // namespace
}  // namespace bp::ui::test
