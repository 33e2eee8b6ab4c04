/*
 * Checks the countdown and the warning of UIManager by stepping the engine and reading the text in
 * between. WithText builds a manager with one text linked; the test then starts the display and
 * steps on at 60 frames a second.
 */
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class UIManagerTest : public bp::test::EngineFixture {
 protected:
  // A UI manager whose `slot` text is set; returns the text.
  bp::ui::Text& WithText(bp::Ref<bp::ui::Text> UIManager::*slot) {
    engine.Components().BeginBuild();
    ui = &Create("UI").AddComponent<UIManager>();
    auto& text = Create("Text").AddComponent<bp::ui::Text>();
    // The member pointer lets one helper link either the countdown or the warning text.
    ui->*slot = &text;
    engine.Components().EndBuild();
    return text;
  }

  UIManager* ui = nullptr;
};

struct CountdownCase {
  double after;  // real seconds since the countdown started
  const char* shown;
};

TEST_F(UIManagerTest, TheCountdownShowsThreeTwoOneInRealSecondsThenClears) {
  bp::ui::Text& countdown = WithText(&UIManager::countdownText);
  // The round ends in slow motion; the countdown keeps to the clock.
  bp::Time::SetScale(0.25f);
  ui->StartCountdown();
  double elapsed = 0.0;
  for (const CountdownCase& c :
       {CountdownCase{0.0, "3"}, CountdownCase{0.9, "3"}, CountdownCase{1.1, "2"},
        CountdownCase{2.1, "1"}, CountdownCase{2.9, "1"}, CountdownCase{3.1, ""}}) {
    // Steps only the time since the previous check: from 0.9 to 1.1 s is 12 frames. Adding 0.5
    // rounds to the nearest frame, where the cast alone would cut off.
    Step(static_cast<int>((c.after - elapsed) * 60.0 + 0.5));
    elapsed = c.after;
    EXPECT_EQ(countdown.GetText(), c.shown) << "after " << c.after << " s";
  }
  // The scale is global, so it is put back for the tests that follow.
  bp::Time::SetScale(1.0f);
}

TEST_F(UIManagerTest, TheRunOrShootWarningFlashesAndGoes) {
  bp::ui::Text& warning = WithText(&UIManager::warningText);
  ui->ShowWarning(MainGame::Management::GameState::Running);
  EXPECT_EQ(warning.GetText(), "RUN!");
  Step(60);
  EXPECT_EQ(warning.GetText(), "RUN!");
  Step(60);
  EXPECT_EQ(warning.GetText(), "");
}

}  // namespace
