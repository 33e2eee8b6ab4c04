#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace bp::ui::test {
namespace {

struct WindowCase {
  const char* name;
  UiScreen screen;
  float match;
  float scale;      // screen pixels per canvas unit, by hand
  Vec2 canvasSize;  // canvas units
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<WindowCase> {};

void ExpectRect(const UiRect& actual, Vec2 min, Vec2 max) {
  EXPECT_NEAR(actual.min.x, min.x, 0.01f);
  EXPECT_NEAR(actual.min.y, min.y, 0.01f);
  EXPECT_NEAR(actual.max.x, max.x, 0.01f);
  EXPECT_NEAR(actual.max.y, max.y, 0.01f);
}

TEST_P(LayoutTest, AnchoredRectsFollowTheWindow) {
  const WindowCase& c = GetParam();
  Ui().SetScreen(c.screen);
  GameObject& canvas = MakeCanvas();
  canvas.GetComponent<Canvas>()->SetMatchWidthOrHeight(c.match);

  // A badge in the top-right corner, 20 in from the right and 30 down from the top.
  GameObject& badge = Create("Badge");
  badge.GetTransform().SetParent(&canvas.GetTransform());
  auto& badgeRect = badge.AddComponent<RectTransform>();
  badgeRect.SetAnchors(Vec2(1.0f), Vec2(1.0f));
  badgeRect.SetPivot(Vec2(1.0f));
  badgeRect.SetAnchoredPosition({-20.0f, -30.0f});
  badgeRect.SetSizeDelta({200.0f, 100.0f});
  // A bar stretched across the bottom with 50 of margin each side, 80 tall.
  GameObject& bar = Create("Bar");
  bar.GetTransform().SetParent(&canvas.GetTransform());
  auto& barRect = bar.AddComponent<RectTransform>();
  barRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  barRect.SetPivot({0.5f, 0.0f});
  barRect.SetSizeDelta({-100.0f, 80.0f});

  EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-4f);
  const Vec2 size = canvas.GetComponent<Canvas>()->Size();
  EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
  EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);

  const float s = c.scale;
  const Vec2 top = c.canvasSize;
  ExpectRect(badgeRect.Frame().ScreenBounds(), (top - Vec2(220.0f, 130.0f)) * s,
             (top - Vec2(20.0f, 30.0f)) * s);
  ExpectRect(barRect.Frame().ScreenBounds(), Vec2(50.0f, 0.0f) * s, Vec2(top.x - 50.0f, 80.0f) * s);
  EXPECT_NEAR(barRect.Size().x, top.x - 100.0f, 0.01f);
  // The layout leaves the pivot in the Transform, in screen pixels.
  Step();
  EXPECT_NEAR(badge.GetTransform().Position().x, c.screen.width - 20.0f * s, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutTest,
    ::testing::Values(
        // 540 / 1125 = 0.48 across; the canvas grows taller than the reference.
        WindowCase{"PhoneMatchWidth", {540, 1170}, 0.0f, 0.48f, {1125.0f, 2437.5f}},
        // A wider window matched on height keeps 2436 units of height.
        WindowCase{"TabletMatchHeight",
                   {1080, 1920},
                   1.0f,
                   1920.0f / 2436.0f,
                   {1080.0f * 2436.0f / 1920.0f, 2436.0f}},
        // Half-way in log space: the geometric mean of both scales.
        WindowCase{"TabletBlend",
                   {1080, 1920},
                   0.5f,
                   std::sqrt(0.96f * 1920.0f / 2436.0f),
                   {1080.0f / std::sqrt(0.96f * 1920.0f / 2436.0f),
                    1920.0f / std::sqrt(0.96f * 1920.0f / 2436.0f)}}),
    [](const auto& info) { return std::string(info.param.name); });

class LayoutEdgeTest : public UiFixture {};

TEST_F(LayoutEdgeTest, ChildrenResolveInsideRotatedAndScaledParents) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeElement(canvas, "Panel", {100.0f, 200.0f}, {400.0f, 300.0f});
  panel.GetComponent<RectTransform>()->SetScale({2.0f, 2.0f});
  GameObject& child = MakeElement(panel, "Child", {10.0f, 20.0f}, {30.0f, 40.0f});

  ExpectRect(child.GetComponent<RectTransform>()->Frame().ScreenBounds(), {120.0f, 240.0f},
             {180.0f, 320.0f});

  // A quarter turn about the pivot (the bottom-left corner) swings the panel off to one
  // side; its child's corner maps back to the same local point whichever way it turned.
  panel.GetComponent<RectTransform>()->SetRotation(90.0f);
  const UiFrame frame = child.GetComponent<RectTransform>()->Frame();
  const UiRect bounds = frame.ScreenBounds();
  EXPECT_NEAR(bounds.Width(), 80.0f, 0.01f);
  EXPECT_NEAR(bounds.Height(), 60.0f, 0.01f);
  Vec2 local;
  ASSERT_TRUE(frame.ScreenToLocal(frame.ScreenCorners()[2], local));
  EXPECT_NEAR(local.x, 30.0f, 0.01f);
  EXPECT_NEAR(local.y, 40.0f, 0.01f);
}

TEST_F(LayoutEdgeTest, BadValuesAreClampedAndReportedOnce) {
  Ui().SetScreen({0, -5});
  EXPECT_EQ(Ui().Screen().width, 1);
  EXPECT_EQ(Ui().Screen().height, 1);
  GameObject& canvas = MakeCanvas();
  GameObject& element = MakeImage(canvas, "Broken", {0.0f, 0.0f}, {100.0f, 100.0f});
  auto& rect = *element.GetComponent<RectTransform>();
  rect.SetAnchoredPosition({std::nanf(""), 5.0f});
  rect.SetAnchors({-1.0f, 0.5f}, {2.0f, 0.25f});
  rect.SetSizeDelta({-5000.0f, std::numeric_limits<float>::infinity()});
  rect.SetPivot({std::nanf(""), 3.0f});
  Step(3);

  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0.0f, 5.0f));
  EXPECT_EQ(rect.AnchorMin(), Vec2(0.0f, 0.25f));
  EXPECT_EQ(rect.AnchorMax(), Vec2(1.0f, 0.5f));
  EXPECT_EQ(rect.Pivot(), Vec2(0.0f, 1.0f));
  const UiRect r = rect.Rect();
  EXPECT_GE(r.Width(), 0.0f);
  EXPECT_TRUE(std::isfinite(r.Height()));
  for (const UiQuad& quad : Ui().DrawList().quads) {
    for (const Vec2& corner : quad.corners) EXPECT_TRUE(IsFinite(Vec3(corner, 0.0f)));
  }
  EXPECT_EQ(log->Count(LogLevel::Warning, "size below zero"), 1);
  EXPECT_EQ(log->Count(LogLevel::Warning, "anchors outside"), 1);
  EXPECT_EQ(log->Count(LogLevel::Warning, "not a number"), 1);
  EXPECT_EQ(log->Count(LogLevel::Warning, "below 1 × 1"), 1);
}

TEST_F(LayoutEdgeTest, ATinyWindowStillLaysOut) {
  Ui().SetScreen({1, 1});
  GameObject& canvas = MakeCanvas();
  canvas.GetComponent<Canvas>()->SetMatchWidthOrHeight(0.5f);
  GameObject& element = MakeImage(canvas, "Image", {10.0f, 10.0f}, {100.0f, 100.0f});
  Step();
  const UiRect bounds = element.GetComponent<RectTransform>()->Frame().ScreenBounds();
  EXPECT_GT(bounds.Width(), 0.0f);
  EXPECT_LT(bounds.Width(), 1.0f);
}

// A label over a character: the canvas sits under a world object, scaled like the
// screen's canvases, centred wherever the projection puts the object.
TEST_F(LayoutEdgeTest, AWorldAnchoredCanvasFloatsOverItsObjectWhileItIsSeen) {
  std::optional<Vec2> seenAt = Vec2(300.0f, 900.0f);
  Vec3 asked{0.0f};
  Ui().SetWorldToScreen([&](Vec3 world, float) {
    asked = world;
    return seenAt;
  });
  GameObject& head = Create("Head");
  head.GetTransform().SetPosition({2.0f, 1.8f, 5.0f});
  GameObject& canvas = scene->CreateObject("Label", &head.GetTransform());
  canvas.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  canvas.AddComponent<Canvas>().AnchorToWorld({.size = {400.0f, 100.0f}});
  GameObject& name = MakeImage(canvas, "Name", {0.0f, 0.0f}, {400.0f, 100.0f});
  // The layout leaves the canvas where it was put in the world.
  Step();
  EXPECT_EQ(canvas.GetTransform().Position(), Vec3(2.0f, 2.3f, 5.0f));
  EXPECT_EQ(asked, Vec3(2.0f, 2.3f, 5.0f));
  ExpectRect(name.GetComponent<RectTransform>()->Frame().ScreenBounds(), {100.0f, 850.0f},
             {500.0f, 950.0f});
  EXPECT_EQ(Ui().Raycast({300.0f, 900.0f}), &name);
  // Out of sight it neither draws nor takes touches.
  seenAt.reset();
  Step();
  EXPECT_TRUE(Ui().DrawList().quads.empty());
  EXPECT_EQ(Ui().Raycast({300.0f, 900.0f}), nullptr);
}

TEST_F(LayoutEdgeTest, AWorldAnchoredFrameStandsOnItsPivotAndAsksForItsLift) {
  float askedLift = 0.0f;
  Ui().SetWorldToScreen([&](Vec3, float lift) {
    askedLift = lift;
    return Vec2(300.0f, 900.0f);
  });
  GameObject& canvas = Create("Label");
  canvas.AddComponent<Canvas>().AnchorToWorld(
      {.size = {400.0f, 100.0f}, .pivot = {0.5f, 0.0f}, .lift = 0.45f});
  GameObject& name = MakeImage(canvas, "Name", {0.0f, 0.0f}, {400.0f, 100.0f});
  Step();
  EXPECT_FLOAT_EQ(askedLift, 0.45f);
  ExpectRect(name.GetComponent<RectTransform>()->Frame().ScreenBounds(), {100.0f, 900.0f},
             {500.0f, 1000.0f});
}

}  // namespace
}  // namespace bp::ui::test
