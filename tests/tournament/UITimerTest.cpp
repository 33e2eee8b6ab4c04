/*
 * Runs a countdown frame by frame and records how its label changes. Watch both advances time and
 * collects the texts, so successive calls in a test add up to one timeline for the callbacks.
 */
#include "tournament/UITimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoundFixture.h"
#include "platform/ui/Text.h"

namespace bp::test {
namespace {

class UITimerTest : public RoundFixture {
 protected:
  UITimerTest() {
    Build([&] {
      GameObject& object = Create("Timer");
      label = &object.AddComponent<ui::Text>();
      timer = &object.AddComponent<UITimer>();
      timer->text = label;
    });
  }

  // The distinct texts shown while `seconds` pass.
  std::vector<std::string> Watch(double seconds) {
    std::vector<std::string> shown;
    for (double t = 0.0; t < seconds; t += kFrame) {
      Step();
      // Only a change from the previous text is kept, so a text that came back later would be
      // listed again.
      if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    return shown;
  }

  ui::Text* label = nullptr;
  UITimer* timer = nullptr;
};

TEST_F(UITimerTest, CountsThreeTwoOneThenZeroAndCompletesOnce) {
  int completed = 0;
  int ended = 0;
  timer->onTimerEnd.AddListener([&] { ended += 1; });
  timer->StartTheCountdown(3.0f, [&] { completed += 1; });
  EXPECT_EQ(Watch(4.0), (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(timer->IsCounting());
}

TEST_F(UITimerTest, ARestartReplacesTheRunningCountWithoutCompletingIt) {
  int first = 0;
  int second = 0;
  timer->StartTheCountdown(3.0f, [&] { first += 1; });
  Watch(2.0);
  timer->StartTheCountdown(3.0f, [&] { second += 1; });
  // The first count had a second left at the restart, so these 2.5 seconds would expose it if it
  // still ran. The next second takes the new count past its three.
  Watch(2.5);
  EXPECT_EQ(second, 0) << "the new count started from the top";
  Watch(1.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(UITimerTest, AStoppedCountCallsNothing) {
  int completed = 0;
  timer->StartTheCountdown(3.0f, [&] { completed += 1; });
  Watch(1.0);
  timer->StopTheCountdown();
  // One second before the stop and three after it reach beyond the original end.
  Watch(3.0);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(timer->IsCounting());
}

}  // namespace
}  // namespace bp::test
