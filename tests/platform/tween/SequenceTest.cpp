/*
 * Exercises sequences, which play tweens, pauses and callbacks along one timeline. The fixture
 * makes linear tweens on a manager, the tests build sequences from their handles, and Tick moves
 * time by hand. Expected values are therefore plain fractions of a duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace bp::tween {
namespace {

class Sequences : public ::testing::Test {
 protected:
  // Captures the target by reference, so the variable must live as long as the tween may run.
  TweenHandle Tween(float& target, float end, float seconds) {
    return tweens
        .To<float>([&target] { return target; }, [&target](const float& v) { target = v; }, end,
                   seconds)
        .SetEase(Ease::Linear);
  }
  void Run(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) tweens.Tick(seconds, seconds);
  }

  TweenManager tweens;
  float x = 0.0f;
  float y = 0.0f;
  std::vector<std::string> calls;
};

TEST_F(Sequences, AppendedTweensPlayOneAfterAnotherFromWhereTheLastEnded) {
  tweens.CreateSequence().Append(Tween(x, 10.0f, 1.0f)).Append(Tween(x, 20.0f, 1.0f));
  // The second tween reads its start only when it begins: x is 10 at 1 s, so 1.5 s gives 15. A
  // start read at creation would be 0 and give 10 there.
  const float expected[] = {5.0f, 10.0f, 15.0f, 20.0f};
  for (float e : expected) {
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(x, e);
  }
}

TEST_F(Sequences, JoinAndInsertPlaceTweensOnTheTimeline) {
  // Append puts x at 0 to 2 s, Join starts y beside it at 0 s, and Insert puts the second y tween
  // at 3 to 4 s.
  tweens.CreateSequence()
      .Append(Tween(x, 10.0f, 2.0f))
      .Join(Tween(y, 4.0f, 1.0f))
      .Insert(3.0f, Tween(y, 0.0f, 1.0f));
  Run(1, 1.0f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 4.0f);
  Run(1, 1.0f);
  EXPECT_FLOAT_EQ(y, 4.0f);  // nothing on y between 1 s and 3 s
  // The clock is now at 3.5 s, halfway through the move of y from 4 to 0.
  Run(1, 1.5f);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
}

TEST_F(Sequences, IntervalsAndCallbacksKeepTheirPlaceAndRunOnce) {
  bool done = false;
  // Callbacks sit at 0 s, 0.25 s, 1 s and 1.5 s on the timeline; "early" is added last but keeps
  // its inserted time.
  tweens.CreateSequence()
      .AppendCallback([&] { calls.push_back("start"); })
      .Append(Tween(x, 1.0f, 1.0f))
      .AppendCallback([&] { calls.push_back(fmt::format("after move x={}", x)); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { calls.push_back("after interval"); })
      .InsertCallback(0.25f, [&] { calls.push_back("early"); })
      .OnComplete([&] { done = true; });
  Run(1, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
  // This single tick crosses both 0.25 s and 1 s. The callbacks must still run in timeline order,
  // and x must reach 1 before the later one reads it.
  Run(1, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "early", "after move x=1"}));
  EXPECT_FALSE(done);
  Run(1, 0.4f);
  EXPECT_EQ(calls.back(), "after interval");
  EXPECT_TRUE(done);
  Run(2, 1.0f);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Sequences, EndlessRestartBeginsEachLoopFromTheStartValues) {
  // A pulse (1.05 -> 0.95 -> 1.05) and a slide that starts over from -110 every loop.
  float scale = 1.05f;
  float slide = -110.0f;
  tweens.CreateSequence()
      .Append(Tween(scale, 0.95f, 1.0f))
      .Append(Tween(scale, 1.05f, 1.0f))
      .SetLoops(-1);
  tweens.CreateSequence().Append(Tween(slide, 0.0f, 1.0f)).SetLoops(-1);
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(scale, 1.0f);
  EXPECT_FLOAT_EQ(slide, -55.0f);
  // At 1.5 s the pulse is halfway back up in its 2 s loop, while the slide is halfway through its
  // second 1 s loop. At 2.5 s both have started over, and the same values show that no drift
  // builds up.
  Run(1, 1.0f);
  EXPECT_FLOAT_EQ(scale, 1.0f);
  EXPECT_FLOAT_EQ(slide, -55.0f);
  Run(1, 1.0f);
  EXPECT_FLOAT_EQ(scale, 1.0f);
  EXPECT_FLOAT_EQ(slide, -55.0f);
  EXPECT_EQ(tweens.ActiveCount(), 2u);
}

TEST_F(Sequences, YoyoPlaysTheTimelineBackwardsAndRunsCallbacksAgain) {
  tweens.CreateSequence()
      .Append(Tween(x, 10.0f, 1.0f))
      .AppendCallback([&] { calls.push_back("end"); })
      .SetLoops(2, LoopType::Yoyo);
  Run(1, 1.0f);
  EXPECT_FLOAT_EQ(x, 10.0f);
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  // The backward pass crosses the callback at the 1 s mark again, which gives the second "end".
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "end"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, DelayAndNestedSequencesFollowTheParentClock) {
  auto inner = tweens.CreateSequence().Append(Tween(y, 2.0f, 1.0f));
  tweens.CreateSequence().SetDelay(1.0f).Append(Tween(x, 1.0f, 1.0f)).Append(inner);
  Run(1, 1.0f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  // Of 2.5 s in all, 1 s is delay and 1 s moves x. That leaves 0.5 s for the inner sequence, so y
  // is halfway to 2.
  Run(1, 1.5f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  // Only the outer sequence counts as active, because it drives the inner one.
  EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(Sequences, KillingAChildsTargetStopsOnlyThatChild) {
  tweens.CreateSequence()
      .Append(Tween(x, 10.0f, 1.0f).SetTarget(TargetKey{1}))
      .Join(Tween(y, 10.0f, 1.0f).SetTarget(TargetKey{2}));
  Run(1, 0.5f);
  // The key is found on a child inside the sequence, and the joined tween goes on to 10 while x
  // stays at 5.
  EXPECT_EQ(tweens.Kill(TargetKey{1}), 1);
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 10.0f);
}

TEST_F(Sequences, KillingASequenceCompletesItOnlyWhenAsked) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "kill completing" : "kill");
    x = 0.0f;
    calls.clear();
    bool done = false;
    auto sequence = tweens.CreateSequence()
                        .Append(Tween(x, 10.0f, 1.0f))
                        .AppendCallback([&] { calls.push_back("end"); })
                        .OnComplete([&] { done = true; });
    Run(1, 0.5f);
    sequence.Kill(complete);
    Run(1, 1.0f);
    // A plain kill leaves x at 5, where 0.5 s brought it. A completing kill jumps to 10 and runs
    // the pending callback and OnComplete.
    EXPECT_FLOAT_EQ(x, complete ? 10.0f : 5.0f);
    EXPECT_EQ(calls.size(), complete ? 1u : 0u);
    EXPECT_EQ(done, complete);
  }
}

TEST_F(Sequences, RefusesChangesOnceStartedAndTweensOwnedElsewhere) {
  ScopedLogCapture log;
  auto shared = Tween(x, 1.0f, 1.0f);
  auto first = tweens.CreateSequence().Append(shared);
  // The tween already belongs to the first sequence, so this append is refused with an error.
  tweens.CreateSequence().Append(shared);
  EXPECT_EQ(log->Count(LogLevel::Error, "one sequence only"), 1);
  Run(1, 0.1f);
  // After a tick the timeline is fixed, so this append is refused too.
  first.Append(Tween(y, 1.0f, 1.0f));
  EXPECT_EQ(log->Count(LogLevel::Error, "once the sequence has started"), 1);
  Run(1, 1.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);  // the refused tween plays on its own
}

TEST_F(Sequences, ChildThatWouldLoopForeverPlaysOnce) {
  ScopedLogCapture log;
  // An endless child would leave the sequence without an end, so it is logged and plays a single
  // pass.
  tweens.CreateSequence().Append(Tween(x, 1.0f, 1.0f).SetLoops(-1));
  EXPECT_EQ(log->Count(LogLevel::Error, "cannot loop forever"), 1);
  Run(2, 1.0f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace bp::tween
