/*
 * Checks the text shown when a round ends, both as animation and as wording. The animation tests
 * build two lines and a backing plate under one root, call Show, then step frames and read
 * positions, scale and alpha against the times in RoundEndText. The wording tests need no engine:
 * they call LinesOf directly and compare what remains after the rich text markup is parsed. Rest
 * positions must be read before Show, because the lines start to drift from there.
 */
#include "gameui/RoundEndText.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "support/EngineFixture.h"

namespace {

class RoundEndTextTest : public bp::test::EngineFixture {
 protected:
  void SetUp() override {
    bp::GameObject& root = Create("RoundEnd");
    text = &root.AddComponent<RoundEndText>();
    upper = &Line(root, {0.0f, 200.0f});
    lower = &Line(root, {0.0f, 50.0f});
    text->upperLine = upper;
    text->lowerLine = lower;
    plate = &bp::ui::CreateElement(*scene, root, {{0.0f, 0.0f}, {400.0f, 300.0f}}, "Plate")
                 .AddComponent<bp::ui::Image>();
    // Starts invisible, so the alpha seen after Show comes from Show itself.
    plate->SetAlpha(0.0f);
    text->backing = plate;
  }
  // The rectangle is given by two corners, the second being the first plus 400 by 100, so both
  // lines have the same size and differ in height alone.
  bp::ui::Text& Line(bp::GameObject& root, bp::Vec2 at) {
    bp::GameObject& line =
        bp::ui::CreateElement(*scene, root, {at, at + bp::Vec2(400.0f, 100.0f)}, "Line");
    return line.AddComponent<bp::ui::Text>();
  }
  static bp::Vec2 At(bp::ui::Text& line) {
    return line.Owner().GetComponent<bp::ui::RectTransform>()->AnchoredPosition();
  }
  // Turns seconds into whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
  // product that lands just under a whole number does not lose one: 2.1 s gives 126 frames.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  RoundEndText* text = nullptr;
  bp::ui::Text* upper = nullptr;
  bp::ui::Text* lower = nullptr;
  bp::ui::Image* plate = nullptr;
};

TEST_F(RoundEndTextTest, TheLinesDriftApartAndAreGoneBeforeTheNextScreen) {
  const bp::Vec2 upperRest = At(*upper);
  const bp::Vec2 lowerRest = At(*lower);
  text->Show(RoundEndStatus::DISQUALIFIED, "Guest");
  EXPECT_EQ(upper->GetText(), "<b>You are disqualified!</b>");
  EXPECT_EQ(lower->GetText(), "<b>Guest is shot</b>");
  EXPECT_EQ(upper->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(plate->Alpha(), RoundEndText::kBackingAlpha) << "the plate comes with the text";
  StepSeconds(2.1);
  EXPECT_GT(At(*upper).x, upperRest.x);
  EXPECT_LT(At(*lower).x, lowerRest.x);
  // At 2.1 s the two lines are at different stages: the lower has begun to fade while the upper is
  // still nearly opaque.
  EXPECT_GT(upper->Alpha(), 0.9f) << "the upper line is the last to go";
  EXPECT_LT(lower->Alpha(), 1.0f);
  // Together with the 2.1 s already stepped this ends 0.1 s after kGoneAfter, a small margin past
  // the last fade.
  StepSeconds(RoundEndText::kGoneAfter - 2.0);
  EXPECT_EQ(upper->Alpha(), 0.0f);
  EXPECT_EQ(lower->Alpha(), 0.0f);
  EXPECT_EQ(plate->Alpha(), 0.0f) << "and goes with it";
}

TEST_F(RoundEndTextTest, ASecondShowRestartsFromWhereTheLinesRest) {
  const bp::Vec2 lowerRest = At(*lower);
  text->Show(RoundEndStatus::NiceJob, "");
  StepSeconds(1.9);
  text->Show(RoundEndStatus::AllClear, "");
  // Compared without a step in between, so the second Show itself must put the line back, not a
  // later frame.
  EXPECT_EQ(At(*lower), lowerRest);
  EXPECT_EQ(lower->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(text->Owner().GetTransform().LocalScale().x, 0.9f);
  // This is 2.9 s after the first Show, when its fade would already have dimmed the lower line if
  // it were still running.
  StepSeconds(1.0);
  EXPECT_EQ(lower->Alpha(), 1.0f) << "the first show's fade is gone";
  EXPECT_EQ(upper->GetText(), "<b>All</b>");
}

TEST_F(RoundEndTextTest, ItPlaysInRealTimeWhileTheGameIsSlowed) {
  bp::Time::SetScale(0.25f);
  text->Show(RoundEndStatus::AllClear, "");
  // One real second is a quarter of a game second here. The scale must still have grown from 0.9
  // to 1, which ties the animation to real time.
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(text->Owner().GetTransform().LocalScale().x, 1.0f);
  EXPECT_EQ(lower->Alpha(), 1.0f);
  StepSeconds(RoundEndText::kGoneAfter - 1.0 + 0.05);
  EXPECT_EQ(upper->Alpha(), 0.0f) << "gone by the time a slowed round reloads";
  EXPECT_EQ(plate->Alpha(), 0.0f);
}

// One expected row: the status, its number, and both lines as plain text without markup.
struct StatusLines {
  RoundEndStatus status;
  int value;
  const char* upper;
  const char* lower;
};

TEST(RoundEndLinesTest, EveryStatusHasItsTwoLines) {
  // The numbers are pinned as well as the words, so reordering the enum fails here. The name goes
  // into the lower line for the first two rows but into the upper one for AIDied.
  const StatusLines table[] = {
      {RoundEndStatus::DISQUALIFIED, 0, "You are disqualified!", "Ann is shot"},
      {RoundEndStatus::OneShotRoundPassed, 1, "Round passed!", "Ann is shot"},
      {RoundEndStatus::EveryonePastFinishMissed, 2, "Everyone passed the finish", "Missed!"},
      {RoundEndStatus::AmmoRanOut, 3, "Out of", "ammo!"},
      {RoundEndStatus::AllClear, 4, "All", "clear!"},
      {RoundEndStatus::AIDied, 5, "Ann", "is shot"},
      {RoundEndStatus::NiceJob, 6, "Nice", "job!"},
      {RoundEndStatus::YouSurvived, 7, "You", "survived!"},
  };
  for (const StatusLines& row : table) {
    SCOPED_TRACE(ToString(row.status));
    EXPECT_EQ(static_cast<int>(row.status), row.value);
    const RoundEndLines lines = LinesOf(row.status, "Ann");
    EXPECT_EQ(bp::text::ParseRichText(lines.upper).PlainText(), row.upper);
    EXPECT_EQ(bp::text::ParseRichText(lines.lower).PlainText(), row.lower);
  }
  EXPECT_STREQ(ToString(RoundEndStatus::AIDied), "AIDied");
}

TEST(RoundEndLinesTest, AShotPlayersNameShowsAsTyped) {
  // The name itself looks like a colour tag. Inserted raw, it would be parsed away as markup; the
  // plain text must still contain it.
  const std::string lower = LinesOf(RoundEndStatus::DISQUALIFIED, "<color=red>Ann").lower;
  EXPECT_EQ(bp::text::ParseRichText(lower).PlainText(), "<color=red>Ann is shot");
}

}  // namespace
