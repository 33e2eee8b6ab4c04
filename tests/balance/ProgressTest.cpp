/*
 * Checks the progress line's exact text at the start, midway, with failures and at the end.
 */
#include <gtest/gtest.h>

#include "balance/Progress.h"

namespace {

TEST(ProgressTest, TheLineSaysWhatIsDoneTheRateAndTheTimeLeft) {
  // With 1200 done in 16 seconds the rate is 75, so the remaining 8800 take 117 seconds, written
  // as 1 min 57 s.
  const struct {
    int done, total, failed;
    double seconds;
    const char* line;
  } cases[] = {
      {0, 100, 0, 0.0, "0 of 100 tournaments, 0.0 a second, time left not known yet"},
      {50, 200, 0, 10.0, "50 of 200 tournaments, 5.0 a second, 30 s left"},
      {1200, 10000, 2, 16.0,
       "1200 of 10000 tournaments, 75.0 a second, 1 min 57 s left (2 failed)"},
      {10, 10, 0, 125.0, "10 of 10 tournaments, 0.1 a second, 2 min 5 s in all"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(balance::ProgressLine(c.done, c.total, c.failed, c.seconds), c.line);
  }
}

}  // namespace
