/*
 * Checks the frame scheduler and the timed streams on a clock that is moved by hand. Advancing the
 * clock runs nothing; due actions run inside RunDue, so a test advances, runs and then looks.
 * Disposing the subscription that came with an action takes it off the schedule.
 */
#include "platform/rx/Scheduler.h"

#include <gtest/gtest.h>

#include <deque>

#include "Recorder.h"
#include "platform/rx/Subject.h"

namespace bp::rx {
namespace {

using testing::Events;
using testing::Recorder;

TEST(FrameScheduler, RunsDueActionsInTimeOrderOnlyWhenAsked) {
  auto clock = std::make_shared<ManualClock>();
  auto scheduler = FrameScheduler::WithClock(clock);
  std::string order;
  // The latest action is added first, so the order in the text must come from the due times. The
  // two due at 1.0 keep the order they were added in.
  auto late = scheduler->Schedule(2.0, [&] { order += "late "; });
  auto early = scheduler->Schedule(1.0, [&] { order += "early "; });
  auto tie = scheduler->Schedule(1.0, [&] { order += "tie "; });
  clock->Advance(1.5);
  EXPECT_EQ(order, "");
  scheduler->RunDue();
  EXPECT_EQ(order, "early tie ");
  clock->Advance(1.0);
  scheduler->RunDue();
  EXPECT_EQ(order, "early tie late ");
  EXPECT_EQ(scheduler->PendingCount(), 0u);
}

TEST(FrameScheduler, DisposedActionNeverRuns) {
  auto clock = std::make_shared<ManualClock>();
  auto scheduler = FrameScheduler::WithClock(clock);
  bool ran = false;
  auto cancelled = scheduler->Schedule(0.5, [&] { ran = true; });
  cancelled.Dispose();
  clock->Advance(1.0);
  scheduler->RunDue();
  EXPECT_FALSE(ran);
  EXPECT_EQ(scheduler->PendingCount(), 0u);
}

TEST(FrameScheduler, ActionScheduledWhileRunningWaitsForTheNextRun) {
  auto clock = std::make_shared<ManualClock>();
  auto scheduler = FrameScheduler::WithClock(clock);
  int runs = 0;
  std::function<void()> again;
  // A subscription ends when it is destroyed, so each one is kept here, or its action would be
  // cancelled before it could run.
  std::vector<Subscription> keep;
  again = [&] {
    ++runs;
    // Due at once, yet it must wait for the next RunDue. If it joined the current run, that run
    // would never finish.
    keep.push_back(scheduler->Schedule(0.0, again));
  };
  keep.push_back(scheduler->Schedule(0.0, again));
  scheduler->RunDue();
  scheduler->RunDue();
  EXPECT_EQ(runs, 2);
}

TEST(TimeStreams, TimerFiresOnceAfterItsDelay) {
  auto clock = std::make_shared<ManualClock>();
  auto scheduler = FrameScheduler::WithClock(clock);
  Recorder<int> recorder(Timer(1.0, scheduler).Select([](Unit) { return 1; }));
  clock->Advance(0.9);
  scheduler->RunDue();
  EXPECT_TRUE(recorder.events.empty());
  // The clock now stands at the delay itself, 0.9 + 0.1, and the timer must count as due at that
  // moment, not only after it.
  clock->Advance(0.1);
  scheduler->RunDue();
  EXPECT_EQ(recorder.events, (Events{"1", "C"}));
}

TEST(TimeStreams, IntervalTicksUntilDisposed) {
  auto clock = std::make_shared<ManualClock>();
  auto scheduler = FrameScheduler::WithClock(clock);
  Recorder<std::int64_t> recorder(Interval(0.1, scheduler));
  for (int frame = 0; frame < 3; ++frame) {
    clock->Advance(0.1);
    scheduler->RunDue();
  }
  recorder.subscription.Dispose();
  clock->Advance(0.1);
  scheduler->RunDue();
  EXPECT_EQ(recorder.events, (Events{"0", "1", "2"}));
  // A running interval has its next tick waiting, and disposing must remove that too.
  EXPECT_EQ(scheduler->PendingCount(), 0u);
}

// What the game's windowed buffer is built from: timestamps by an injected clock and a
// scan that keeps the values inside the window.
TEST(TimeStreams, TimestampAndScanMakeATimeWindow) {
  auto clock = std::make_shared<ManualClock>();
  auto scheduler = FrameScheduler::WithClock(clock);
  Subject<std::string> subject;
  using Stamped = Timestamped<std::string>;
  const double window = 1.0;
  auto windows = subject.AsObservable()
                     .Timestamp(scheduler)
                     .Scan(std::deque<Stamped>{},
                           [window](std::deque<Stamped> kept, const Stamped& latest) {
                             // The newest value goes in before old ones are dropped, so the loop
                             // never empties the deque: at the latest, it stops when the value is
                             // compared with itself. Here "a" comes at 0, "b" at 0.5 and "c" at
                             // 1.6, so "c" finds the others 1.6 and 1.1 old and stays alone.
                             kept.push_back(latest);
                             while (latest.time - kept.front().time > window) kept.pop_front();
                             return kept;
                           })
                     .Select([](const std::deque<Stamped>& kept) {
                       std::string text;
                       for (const auto& item : kept) text += item.value;
                       return text;
                     });
  Recorder<std::string> recorder(windows);
  subject.OnNext("a");
  clock->Advance(0.5);
  subject.OnNext("b");
  clock->Advance(1.1);
  subject.OnNext("c");
  EXPECT_EQ(recorder.events, (Events{"a", "ab", "c"}));
}

}  // namespace
}  // namespace bp::rx
