/*
 * Checks the exact line that sums up a headless run, one case per row of a table. The speed is
 * game time over wall time, so 120 s in 0.4 s reads 300.
 */
#include "game/RunSummary.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The first field doubles as the test's name, so it has to be unique and made of letters and
// digits.
struct SummaryCase {
  const char* what;
  int frames;
  double gameSeconds;
  double wallSeconds;
  const char* line;
};

class RunSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(RunSummaryTest, SaysHowMuchGameTimeRanAndHowFast) {
  const SummaryCase& c = GetParam();
  EXPECT_EQ(HeadlessSummary(c.frames, c.gameSeconds, c.wallSeconds), c.line);
}

// The speed follows the game seconds, not the frames: 600 frames that cover 2.5 s in 0.05 s give
// 50. Low speeds keep a decimal, as in 0.5 and 6.0. With no measurable wall time there is nothing
// to divide by, and the speed is left out.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunSummaryTest,
    ::testing::Values(SummaryCase{"Default", 7200, 120.0, 0.4,
                                  "headless run of 7200 frames, 120.00 s of game time in 0.40 s, "
                                  "300\u00d7 real time"},
                      SummaryCase{"SlowerThanRealTime", 60, 1.0, 2.0,
                                  "headless run of 60 frames, 1.00 s of game time in 2.00 s, "
                                  "0.5\u00d7 real time"},
                      SummaryCase{"AFewTimesRealTime", 720, 12.0, 2.0,
                                  "headless run of 720 frames, 12.00 s of game time in 2.00 s, "
                                  "6.0\u00d7 real time"},
                      SummaryCase{"SlowMotionGameTime", 600, 2.5, 0.05,
                                  "headless run of 600 frames, 2.50 s of game time in 0.05 s, "
                                  "50\u00d7 real time"},
                      SummaryCase{"TooShortToTime", 1, 0.02, 0.0,
                                  "headless run of 1 frames, 0.02 s of game time in 0.00 s"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace game
