/*
 * Checks the screen transition that covers the screen with an image (opening) and uncovers it
 * again (closing). Each test picks a type for both directions, starts a transition, steps real
 * time and compares the callbacks, the state and how much the image covers. A finished opening
 * rests in Idle with the screen covered; a finished closing rests in Inactive with the image
 * switched off. Interrupting one direction with the other completes the first at once, callback
 * included, before the second begins. The curtain and the loading screen are tested as other ways
 * through the same calls.
 */
#include "gameui/ScreenTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameui/HudParts.h"
#include "gameui/LoadingScreen.h"
#include "gameui/RoundTransition.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElement.h"
#include "support/EngineFixture.h"

namespace {

using Type = ScreenTransition::Type;
using State = ScreenTransition::State;
using bp::tween::Ease;

// Keeps the trigger names in call order. Nothing wires it to RoundTransition by hand; sitting on
// the same object is what connects them.
class RecordingClips final : public UiAnimator {
 public:
  void SetTrigger(std::string_view name) override { triggers.emplace_back(name); }
  std::vector<std::string> triggers;
};

class ScreenTransitionTest : public bp::test::EngineFixture {
 protected:
  void SetUp() override {
    bp::GameObject& canvas = Create("Canvas");
    canvas.AddComponent<bp::ui::Canvas>();
    bp::GameObject& screen =
        bp::ui::CreateElement(*scene, canvas, {{0.0f, 0.0f}, {1125.0f, 2436.0f}}, "Transition");
    place = screen.GetComponent<bp::ui::RectTransform>();
    image = &screen.AddComponent<bp::ui::Image>();
    // Off from the start, so finding it enabled after OpenTransition shows that the opening
    // switched it on.
    image->SetEnabled(false);
    transition = &screen.AddComponent<ScreenTransition>();
  }
  // Both directions last half a second on a linear ease, so half the time means about half the
  // cover, which the halfway checks rely on.
  void Use(Type opening, Type closing) {
    transition->Set({opening, 0.5f, Ease::Linear, {}, {}}, {closing, 0.5f, Ease::Linear, {}, {}});
  }
  // Rounds to the nearest frame at 60 a second; 0.6 s becomes 36 frames.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  // How much of the screen the image hides, by what its type animates.
  float Cover(Type type) const {
    switch (type) {
      case Type::None:
      case Type::Fade:
        return image->Alpha();
      case Type::VerticalMovement:
        // The slide moves the image by one screen height: y 0 covers fully, 1218 gives 0.5 and
        // 2436 gives 0.
        return 1.0f - place->AnchoredPosition().y / 2436.0f;
      default:
        return image->FillAmount();
    }
  }

  bp::ui::RectTransform* place = nullptr;
  bp::ui::Image* image = nullptr;
  ScreenTransition* transition = nullptr;
};

struct TypeCase {
  Type type;
  bp::ui::FillMethod fill;
  bool animates;
};

TEST_F(ScreenTransitionTest, EveryTypeCoversAndUncoversTheScreen) {
  using bp::ui::FillMethod;
  const TypeCase cases[] = {
      {Type::None, FillMethod::None, false},
      {Type::Fade, FillMethod::None, true},
      {Type::Fill90, FillMethod::Radial90, true},
      {Type::Fill180, FillMethod::Radial180, true},
      {Type::Fill360, FillMethod::Radial360, true},
      {Type::FillVertical, FillMethod::Vertical, true},
      {Type::FillHorizontal, FillMethod::Horizontal, true},
      {Type::VerticalMovement, FillMethod::None, true},
  };
  // The same transition plays all types in a row, so each opening has to clear what the last
  // closing left. After Fade the alpha is 0, yet Fill90 must end with alpha 1 as well as a full
  // fill.
  for (const TypeCase& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.type));
    Use(test.type, test.type);
    int opened = 0;
    transition->OpenTransition([&] { ++opened; });
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(transition->CurrentState(), State::Opening);
    EXPECT_EQ(image->Fill().method, test.fill);
    StepSeconds(0.25);
    // None covers in one go and has no halfway point to measure.
    if (test.animates) {
      EXPECT_GT(Cover(test.type), 0.3f) << "halfway";
      EXPECT_LT(Cover(test.type), 0.7f) << "halfway";
    }
    // A quarter second has been played already; the rest of the half second, the finish step and a
    // small margin complete the opening.
    StepSeconds(0.25 + ScreenTransition::kFinishSeconds + 0.05);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(transition->CurrentState(), State::Idle);
    EXPECT_FLOAT_EQ(Cover(test.type), 1.0f) << "covered";
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);

    int closed = 0;
    transition->CloseTransition([&] { ++closed; });
    EXPECT_EQ(transition->CurrentState(), State::Closing);
    StepSeconds(0.5 + ScreenTransition::kFinishSeconds + 0.05);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(transition->CurrentState(), State::Inactive);
    EXPECT_FLOAT_EQ(Cover(test.type), 0.0f) << "uncovered";
    // The image must be off as well as transparent or moved away, whichever type hid it.
    EXPECT_FALSE(image->Enabled()) << "switched off once uncovered";
  }
}

TEST_F(ScreenTransitionTest, AnyOpeningFollowsAnyClosingFromAWholeScreen) {
  Use(Type::Fade, Type::VerticalMovement);
  transition->OpenTransition();
  StepSeconds(0.6);
  transition->CloseTransition();
  StepSeconds(0.6);
  // The slide has just left the image a screen height away, and a fade changes alpha alone. The
  // opening must therefore reset position and fill itself, or it would fade in an image nobody can
  // see.
  Use(Type::Fade, Type::FillHorizontal);
  transition->OpenTransition();
  StepSeconds(0.6);
  EXPECT_EQ(place->AnchoredPosition(), bp::Vec2(0.0f)) << "back over the screen after a slide";
  EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ScreenTransitionTest, ACloseDuringAnOpenFinishesTheOpenFirst) {
  Use(Type::Fade, Type::Fade);
  std::vector<std::string> calls;
  transition->OpenTransition([&] { calls.push_back("opened"); });
  StepSeconds(0.1);
  transition->CloseTransition([&] {
    calls.push_back("closed");
    // Fixes the order at the end of a closing: the callback runs first, then the image goes off,
    // as the last check of this test confirms.
    EXPECT_TRUE(image->Enabled()) << "switched off after the caller hears";
  });
  // No frame is stepped since CloseTransition, so the interrupted opening must have been completed
  // inside that call.
  ASSERT_EQ(calls, std::vector<std::string>{"opened"}) << "the open's completion runs at once";
  EXPECT_EQ(transition->CurrentState(), State::Closing);
  Step();
  // The opening was a fifth done, 0.1 of 0.5 s. One frame of closing from full cover leaves about
  // 0.97, whereas closing from the interrupted alpha would be near 0.2.
  EXPECT_GT(image->Alpha(), 0.9f) << "the close starts from a covered screen";
  StepSeconds(0.6);
  EXPECT_EQ(calls, (std::vector<std::string>{"opened", "closed"}));
  EXPECT_EQ(transition->CurrentState(), State::Inactive);
  EXPECT_FALSE(image->Enabled());
}

TEST_F(ScreenTransitionTest, AnOpenDuringACloseFinishesTheCloseFirst) {
  Use(Type::Fill360, Type::Fill360);
  transition->OpenTransition();
  StepSeconds(0.6);
  int closed = 0;
  transition->CloseTransition([&] { ++closed; });
  StepSeconds(0.2);
  int opened = 0;
  transition->OpenTransition([&] { ++opened; });
  EXPECT_EQ(closed, 1);
  // Finishing the closing switches the image off, so the opening has to switch it on after that
  // and not before.
  EXPECT_TRUE(image->Enabled()) << "the new open keeps the image on";
  StepSeconds(0.6);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(transition->CurrentState(), State::Idle);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ScreenTransitionTest, ANoneTransitionAnswersAfterTheFinishStep) {
  Use(Type::None, Type::None);
  int opened = 0;
  transition->OpenTransition([&] { ++opened; });
  EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
  // The cover is there at once, but the caller hears only after kFinishSeconds, as with the
  // animated types.
  EXPECT_EQ(opened, 0);
  StepSeconds(ScreenTransition::kFinishSeconds + 1.0 / 60.0);
  EXPECT_EQ(opened, 1);
}

TEST_F(ScreenTransitionTest, OpenCloseAnswersOnlyOnceUncovered) {
  Use(Type::Fade, Type::Fade);
  int done = 0;
  bool coveredOnTheWay = false;
  // The callback in the config fires at the turning point between both halves, the one moment when
  // alpha is exactly 1, while the argument of OpenCloseTransition waits for the end.
  transition->openingConfig.onComplete = [&] { coveredOnTheWay = image->Alpha() == 1.0f; };
  transition->OpenCloseTransition([&] { ++done; });
  // Long enough for the opening and its finish step, but not for the closing, so the final
  // callback must still be pending.
  StepSeconds(0.6);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(coveredOnTheWay);
  StepSeconds(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
}

TEST_F(ScreenTransitionTest, TheDurationScaleShortensEveryTransition) {
  Use(Type::Fade, Type::Fade);
  ScreenTransition::SetDurationScale(0.2f);
  int opened = 0;
  transition->OpenTransition([&] { ++opened; });
  // The scale applies to the configured duration, 0.5 times 0.2, and leaves the finish step at its
  // full length.
  EXPECT_FLOAT_EQ(transition->OpeningSeconds(), 0.1f + ScreenTransition::kFinishSeconds);
  StepSeconds(0.2);
  EXPECT_EQ(opened, 1);
  // The scale is static and outlives this transition, so it is put back for the tests that follow.
  ScreenTransition::SetDurationScale(1.0f);
  EXPECT_FLOAT_EQ(transition->OpeningSeconds(), 0.5f + ScreenTransition::kFinishSeconds);
}

TEST_F(ScreenTransitionTest, ItPlaysInRealTimeThroughASlowedRound) {
  Use(Type::Fade, Type::Fade);
  bp::Time::SetScale(0.1f);
  int opened = 0;
  transition->OpenTransition([&] { ++opened; });
  // At this scale 0.6 real seconds are 0.06 game seconds, far too few to finish if the transition
  // followed game time.
  StepSeconds(0.6);
  EXPECT_EQ(opened, 1);
  bp::Time::SetScale(1.0f);
}

TEST_F(ScreenTransitionTest, TheCustomCurtainTakesBothDirectionsAndLeavesTheImageAlone) {
  bp::GameObject& curtain = Create("Curtain");
  auto& clips = curtain.AddComponent<RecordingClips>();
  auto& round = curtain.AddComponent<RoundTransition>();
  transition->useCustom = true;
  transition->roundTransition = &round;
  int opened = 0;
  transition->OpenTransition([&] { ++opened; });
  // The names are crossed: opening a transition covers the screen, which for the curtain means
  // closing, and the other way round.
  EXPECT_EQ(clips.triggers, std::vector<std::string>{"Close"}) << "covering shuts the curtain";
  EXPECT_TRUE(round.HidesTheScreen());
  // This wait and the next bracket the end of the curtain, from 0.05 s before kSeconds to 0.05 s
  // after it.
  StepSeconds(RoundTransition::kSeconds - 0.05);
  EXPECT_EQ(opened, 0);
  StepSeconds(0.1);
  EXPECT_EQ(opened, 1);
  int closed = 0;
  transition->CloseTransition([&] { ++closed; });
  EXPECT_EQ(clips.triggers, (std::vector<std::string>{"Close", "Open"}));
  EXPECT_TRUE(round.HidesTheScreen()) << "until it has drawn apart";
  StepSeconds(RoundTransition::kSeconds + 0.05);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(round.HidesTheScreen());
  EXPECT_EQ(transition->CurrentState(), State::Inactive);
  EXPECT_FALSE(image->Enabled());
}

TEST_F(ScreenTransitionTest, TheLoadingScreenForwardsToItsTransition) {
  Use(Type::Fade, Type::Fade);
  // Added to the object that already holds the transition, and no field is set here: the loading
  // screen has to find its controller on its own.
  auto& loading = transition->Owner().AddComponent<LoadingScreen>();
  EXPECT_EQ(loading.screenTransitionController.Get(), transition);
  EXPECT_FLOAT_EQ(loading.OpeningSeconds(), transition->OpeningSeconds());
  int done = 0;
  loading.OpenCloseTransition([&] { ++done; });
  EXPECT_EQ(transition->CurrentState(), State::Opening);
  StepSeconds(1.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(transition->CurrentState(), State::Inactive);
}

}  // namespace
