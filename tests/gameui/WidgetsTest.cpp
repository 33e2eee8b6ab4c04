// The decorative widgets: a turning, pulsing glow; a sway; a slow turn; an on/off toggler;
// the testers' saturation field.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "gameui/Breathe.h"
#include "gameui/GlowTurningAnimation.h"
#include "gameui/ObjectToggler.h"
#include "gameui/PostProcessingEditor.h"
#include "gameui/RotateContinuously.h"
#include "platform/engine/GameObject.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using WidgetsTest = EngineFixture;

// The angle in degrees that `rotation` turns about `axis` (signed, in (-180, 180]).
float TurnAbout(Quat rotation, Vec3 axis) {
  // A unit quaternion holds the sine of half its angle along the turning axis and the cosine in w,
  // so atan2 of the two gives the signed half angle. The dot product drops whatever part of the
  // turn is not about `axis`, which must be of unit length.
  const float half =
      std::atan2(glm::dot(Vec3(rotation.x, rotation.y, rotation.z), axis), rotation.w);
  float degrees = glm::degrees(2.0f * half);
  // Doubling can leave the range, because a quaternion and its negation stand for the same
  // rotation. A half angle of 170 degrees doubles to 340, which wraps to -20.
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}

TEST_F(WidgetsTest, TheGlowTurnsAndPulsesUntilDisabledAndStaysStillOnceEnabledAgain) {
  GameObject& glow = Create("Glow");
  glow.AddComponent<GlowTurningAnimation>();
  Transform& at = glow.GetTransform();
  EXPECT_FLOAT_EQ(at.LocalScale().x, GlowTurningAnimation::kLargeScale);
  // Sixty default steps make one second, half of the two-second pulse, so the scale is at its
  // smallest here and back at its largest after the next sixty.
  Step(60);
  EXPECT_NEAR(at.LocalScale().x, GlowTurningAnimation::kSmallScale, 0.01f);
  EXPECT_NEAR(TurnAbout(at.LocalRotation(), axis::Forward), 36.0f, 1.0f) << "a tenth of a turn";
  Step(60);
  EXPECT_NEAR(at.LocalScale().x, GlowTurningAnimation::kLargeScale, 0.01f);
  // In all 660 steps have run by now. At 36 degrees per 60 steps that is 396 degrees, which reads
  // as 36 again after the full turn.
  Step(60 * 9);
  EXPECT_NEAR(TurnAbout(at.LocalRotation(), axis::Forward), 36.0f, 1.5f) << "on past a full turn";

  glow.GetComponent<GlowTurningAnimation>()->SetEnabled(false);
  // Copies, not references, so that the exact comparisons below set the frozen pose against the
  // live transform.
  const Quat turned = at.LocalRotation();
  const Vec3 size = at.LocalScale();
  Step(30);
  EXPECT_EQ(at.LocalRotation(), turned);
  EXPECT_EQ(at.LocalScale(), size);
  glow.GetComponent<GlowTurningAnimation>()->SetEnabled(true);
  Step(30);
  EXPECT_EQ(at.LocalRotation(), turned) << "they start only when it is created";
  EXPECT_EQ(at.LocalScale(), size);
}

TEST_F(WidgetsTest, BreathingSwaysOneWayThenBackOverAPeriod) {
  GameObject& card = Create("Card");
  auto& breathe = card.AddComponent<Breathe>();
  breathe.frequency = 2.0f;
  breathe.intensity = {0.0f, 0.0f, 10.0f};
  // The sway follows a sine of frequency times time, so a quarter period lasts (pi/2)/2 s. That is
  // 47.1 steps, rounded to 47, and each half period below takes 94.
  const int quarter = static_cast<int>(std::lround(60.0 * (3.14159265 / 2.0) / 2.0));
  Step(2 * quarter);
  const float leaned = TurnAbout(card.GetTransform().LocalRotation(), axis::Forward);
  EXPECT_GT(leaned, 2.0f) << "the first half period leans one way";
  Step(2 * quarter);
  EXPECT_NEAR(TurnAbout(card.GetTransform().LocalRotation(), axis::Forward), 0.0f, 0.3f)
      << "and the second brings it back";
}

TEST_F(WidgetsTest, ASlowTurnGoesAboutTheWorldsUpAtItsSpeed) {
  GameObject& parent = Create("Tilted");
  // The tilt sets the parent's up apart from the world's. A turn about the tilted up would lift or
  // lower the prop's forward and fail the check on its y.
  parent.GetTransform().SetRotation(Euler(0.0f, 0.0f, 30.0f));
  GameObject& prop = scene->CreateObject("Prop", &parent.GetTransform());
  prop.AddComponent<RotateContinuously>().speed = 45.0f;
  const Vec3 forward = prop.GetTransform().Forward();
  Step(120);
  const Vec3 now = prop.GetTransform().Forward();
  EXPECT_NEAR(now.y, forward.y, 1e-4f) << "about the world's up";
  // The angle is measured between the horizontal parts of both directions. Without the clamp,
  // rounding could push the dot product just past 1 and acos would return NaN.
  const float turned = glm::degrees(std::acos(glm::clamp(
      glm::dot(glm::normalize(Vec2(forward.x, forward.z)), glm::normalize(Vec2(now.x, now.z))),
      -1.0f, 1.0f)));
  EXPECT_NEAR(turned, 90.0f, 0.5f);
}

TEST_F(WidgetsTest, TogglingTwiceHidesTheToggleeAndBringsTheGraphicBack) {
  GameObject& button = Create("Button");
  auto& face = button.AddComponent<ui::Image>();
  GameObject& mark = Create("Mark");
  mark.SetActive(false);
  auto& toggler = button.AddComponent<ObjectToggler>();
  toggler.grayOut = true;
  toggler.targetGraphic = &face;
  toggler.togglee = &mark;
  toggler.Toggle();
  // Twelve steps are 0.2 s, enough for the fade of the graphic to come within 0.01 of its target
  // alpha.
  Step(12);
  EXPECT_TRUE(toggler.IsOn());
  EXPECT_TRUE(mark.ActiveSelf());
  EXPECT_NEAR(face.GetColor().a, ObjectToggler::kGreyedAlpha, 0.01f);
  toggler.Toggle();
  Step(12);
  EXPECT_FALSE(toggler.IsOn());
  EXPECT_FALSE(mark.ActiveSelf());
  EXPECT_NEAR(face.GetColor().a, 1.0f, 0.01f);
}

struct Typed {
  const char* name;
  std::string text;
  // Empty when the text yields no number; the test then expects a saturation of 2.
  std::optional<int> saturation;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const Typed& typed, std::ostream* out) {
  *out << typed.name;
}

class SaturationFieldTest : public EngineFixture, public ::testing::WithParamInterface<Typed> {};

TEST_P(SaturationFieldTest, ReadsAWholeNumberLessItsLastCharacter) {
  GameObject& volume = Create("Volume");
  auto& post = volume.AddComponent<PostProcessVolume>();
  post.colorAdjustments = ColorAdjustments{};
  auto& editor = Create("Editor").AddComponent<PostProcessingEditor>();
  editor.postProcessing = &post;
  // The editor needs this step to apply its starting saturation; the text goes in only afterwards,
  // so the two values are checked apart.
  Step();
  EXPECT_EQ(post.colorAdjustments->saturation, PostProcessingEditor::kStartingSaturation);
  editor.OnEndEdit(GetParam().text);
  EXPECT_EQ(post.colorAdjustments->saturation,
            static_cast<float>(GetParam().saturation.value_or(2)));
}

// The last character goes first, then the whitespace: " 1 2\n3a" loses its "a" and closes up to
// 123. "7" loses its only digit and ends up like the empty text.
INSTANTIATE_TEST_SUITE_P(Texts, SaturationFieldTest,
                         ::testing::Values(Typed{"NegativeAndOneMore", "-50x", -50},
                                           Typed{"SpacesAndBreaksGo", " 1 2\n3a", 123},
                                           Typed{"NotANumber", "abc", std::nullopt},
                                           Typed{"OnlyTheDroppedCharacter", "7", std::nullopt},
                                           Typed{"Empty", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
