/*
 * Checks tweens that drive UI components through the shared tween manager. Each test builds a
 * canvas element, starts tweens on its components, advances frames with Step and reads the
 * component back. The tweens are found either by the handle a call returns or by a key made from
 * the object's id.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace bp::ui::test {
namespace {

class UiTweensTest : public UiFixture {};

TEST_F(UiTweensTest, UiPropertiesTweenOverTime) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeImage(canvas, "Panel", {0, 0}, {100, 100});
  auto* rect = panel.GetComponent<RectTransform>();
  auto* image = panel.GetComponent<Image>();
  auto& group = panel.AddComponent<CanvasGroup>();
  image->SetFillMethod(FillMethod::Vertical);
  tween::TweenManager& tweens = tween::Tweens();
  AnchorPosTo(tweens, rect, {200, 0}, 1.0f).SetEase(tween::Ease::Linear);
  SizeDeltaTo(tweens, rect, {300, 100}, 1.0f).SetEase(tween::Ease::Linear);
  FadeTo(tweens, &group, 0.0f, 1.0f).SetEase(tween::Ease::Linear);
  ColorTo(tweens, image, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f).SetEase(tween::Ease::Linear);
  FillTo(tweens, image, 0.0f, 1.0f).SetEase(tween::Ease::Linear);

  Step(1, 0.0);   // tweens read their start values at their first step
  // Two frames of 0.25 s make 0.5 s of a 1 s linear tween, so each value is halfway: x from 0 to
  // 200 reads 100, and width from 100 to 300 reads 200.
  Step(2, 0.25);  // a frame advances game time by at most 0.25 s
  EXPECT_NEAR(rect->AnchoredPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect->SizeDelta().x, 200.0f, 1e-3f);
  EXPECT_NEAR(group.Alpha(), 0.5f, 1e-3f);
  EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-3f);
  EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3f);
}

TEST_F(UiTweensTest, KillingByObjectStopsItsUiTweens) {
  GameObject& canvas = MakeCanvas();
  GameObject& label = MakeElement(canvas, "Label", {0, 0}, {100, 100});
  Text& text = label.AddComponent<Text>();
  text.SetFontSize(10.0f);
  tween::TweenManager& tweens = tween::Tweens();
  FontSizeTo(tweens, &text, 20.0f, 1.0f);
  EXPECT_TRUE(tweens.IsTweening(tween::KeyOf(label.Id())));
  // Kill returns how many tweens it stopped.
  EXPECT_EQ(tweens.Kill(tween::KeyOf(label.Id())), 1);
  Step(1, 0.5);
  EXPECT_EQ(text.FontSize(), 10.0f);
}

TEST_F(UiTweensTest, ATweenOfADestroyedElementEndsQuietly) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeImage(canvas, "Panel", {0, 0}, {100, 100});
  tween::TweenManager& tweens = tween::Tweens();
  auto handle = FadeTo(tweens, panel.GetComponent<Image>(), 0.0f, 1.0f);
  Destroy(panel);
  // The frames cover at most 0.5 s of a 1 s fade, so the handle goes inactive because the element
  // is gone, not because the fade finished.
  Step(2, 0.3);
  EXPECT_FALSE(handle.IsActive());
}

}  // namespace
}  // namespace bp::ui::test
