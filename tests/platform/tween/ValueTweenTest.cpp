/*
 * Exercises single tweens run by a TweenManager, from easing, delays and loops to kills, links and
 * failing callbacks. A tween gets a getter, a setter, an end value and a duration; Tick moves time
 * by hand, and the setter writes the result into a variable the test reads. Linear easing makes
 * most expected values elapsed time over duration. Steps of 0.25 s and 0.5 s are exact in binary,
 * so their sums land exactly on a duration.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace bp::tween {
namespace {

// A float that tweens write into, and a manager to run them.
class ValueTweens : public ::testing::Test {
 protected:
  TweenHandle Tween(float end, float seconds) {
    return tweens
        .To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, seconds)
        .SetEase(Ease::Linear);
  }
  // A negative realSeconds makes real time follow game time. Zero cannot serve as that mark, since
  // it is a valid step for a stopped clock.
  void Run(int frames, float seconds, float realSeconds = -1.0f) {
    for (int i = 0; i < frames; ++i) tweens.Tick(seconds, realSeconds < 0 ? seconds : realSeconds);
  }

  TweenManager tweens;
  float value = 0.0f;
};

TEST_F(ValueTweens, MovesFromTheStartToTheEndAndCompletesOnce) {
  int completions = 0;
  // The returned handle is dropped here; the manager keeps the tween running without it.
  Tween(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Run(1, 0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Run(3, 0.25f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  // Extra ticks past the end would reveal a second completion.
  Run(2, 0.25f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweens, EaseShapesTheWay) {
  // This replaces the Linear set by the helper: 0.5 squared is 0.25.
  Tween(1.0f, 1.0f).SetEase(Ease::InQuad);
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(ValueTweens, StartValueIsReadWhenTheDelayEnds) {
  Tween(10.0f, 1.0f).SetDelay(0.5f);
  value = 4.0f;  // changed while waiting: the tween starts from here
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 4.0f);
  // Halfway from 4 to 10 is 7; a start read at creation would give 5.
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(ValueTweens, RelativeEndIsAnOffsetFromTheStart) {
  value = 100.0f;
  // The end becomes 100 - 50 = 50.
  Tween(-50.0f, 2.0f).SetRelative();
  Run(2, 1.0f);
  EXPECT_FLOAT_EQ(value, 50.0f);
}

TEST_F(ValueTweens, LoopsRestartOrYoyo) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // after each 0.5 s step of a 1 s tween to 10
    bool completes;
  };
  // At 1 s a restarting tween with loops left already shows the next start, 0; only its last loop
  // ends on 10. A yoyo turns round at 10, so two loops end on 0 and three on 10. The repeated last
  // value in the first two rows shows that nothing moves after completion.
  const Case cases[] = {
      {"restart", 2, LoopType::Restart, {5, 0, 5, 10, 10}, true},
      {"yoyo", 2, LoopType::Yoyo, {5, 10, 5, 0, 0}, true},
      {"yoyo three", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, true},
      {"forever", -1, LoopType::Restart, {5, 0, 5, 0, 5, 0, 5}, false},
      {"yoyo forever", -1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A manager for each case keeps endless tweens from running on into the next one.
    TweenManager local;
    float x = 0.0f;
    bool completed = false;
    local.To<float>([&] { return x; }, [&](const float& v) { x = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { completed = true; });
    for (float expected : c.expected) {
      local.Tick(0.5f, 0.5f);
      EXPECT_FLOAT_EQ(x, expected);
    }
    EXPECT_EQ(completed, c.completes);
  }
}

TEST_F(ValueTweens, UnscaledTweensRunOnRealTime) {
  float paused = 0.0f;
  Tween(1.0f, 1.0f);
  tweens.To<float>([&] { return paused; }, [&](const float& v) { paused = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  // Only the real clock moves, so the tween on game time must stay at 0.
  Run(1, 0.0f, 0.5f);  // time scale 0
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FLOAT_EQ(paused, 0.5f);
}

TEST_F(ValueTweens, KillStopsWithoutCompletingUnlessAsked) {
  struct Case {
    const char* name;
    std::function<void(TweenManager&, TweenHandle&)> kill;
    float valueAfter;
    int completions;
  };
  const TargetKey key{7};
  // The kill comes at 0.5 s, with x at 5, and a 0.25 s tick follows. A plain kill leaves 5 and no
  // completion, a completing one jumps to 10 and counts once, and a kill for another key lets the
  // tween run on to 7.5.
  const Case cases[] = {
      {"handle", [](TweenManager&, TweenHandle& h) { h.Kill(); }, 5.0f, 0},
      {"handle completing", [](TweenManager&, TweenHandle& h) { h.Kill(true); }, 10.0f, 1},
      {"by target", [key](TweenManager& m, TweenHandle&) { EXPECT_EQ(m.Kill(key), 1); }, 5.0f, 0},
      {"by target completing", [key](TweenManager& m, TweenHandle&) { m.Kill(key, true); }, 10.0f,
       1},
      {"all", [](TweenManager& m, TweenHandle&) { EXPECT_EQ(m.KillAll(), 1); }, 5.0f, 0},
      {"all completing", [](TweenManager& m, TweenHandle&) { m.KillAll(true); }, 10.0f, 1},
      {"other target", [](TweenManager& m, TweenHandle&) { EXPECT_EQ(m.Kill(TargetKey{8}), 0); },
       7.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TweenManager local;
    float x = 0.0f;
    int completions = 0;
    auto handle = local.To<float>([&] { return x; }, [&](const float& v) { x = v; }, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetTarget(key)
                      .OnComplete([&] { ++completions; });
    local.Tick(0.5f, 0.5f);
    c.kill(local, handle);
    local.Tick(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(x, c.valueAfter);
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(ValueTweens, CompletingAnEndlessLoopFinishesItsCycle) {
  int completions = 0;
  auto handle = Tween(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Run(3, 0.5f);  // in the second cycle, on the way back
  EXPECT_FLOAT_EQ(value, 5.0f);
  // An endless loop has no last cycle to jump to, so completing it ends the current one. That
  // cycle runs backwards, so the value lands on 0, not 10.
  handle.Complete();
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(ValueTweens, TweenStartedFromACallbackWaitsForTheNextTick) {
  float second = 0.0f;
  // The manager must accept a new tween while it is ticking, and that tween gets no time from the
  // same tick. Otherwise second would already be 0.5 after the first one.
  Tween(1.0f, 0.5f).OnComplete([&] {
    tweens.To<float>([&] { return second; }, [&](const float& v) { second = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
  });
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(second, 0.0f);
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  Run(1, 0.5f);
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(ValueTweens, KillAllFromACallbackStopsTheRestOfTheTick) {
  float other = 0.0f;
  // This tween was added first and finishes in the first tick, before the other has been written.
  // KillAll must take effect at once, so the other stays at exactly 0.
  Tween(1.0f, 0.5f).OnComplete([&] { tweens.KillAll(); });
  tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f);
  Run(2, 0.5f);
  EXPECT_FLOAT_EQ(other, 0.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweens, LinkedTweenEndsSilentlyWhenItsTargetIsGone) {
  bool alive = true;
  bool completed = false;
  int writes = 0;
  // The setter only counts, so a single write shows that the link is checked before the value is
  // set: one tick with the target alive, four without.
  tweens.To<float>([&] { return value; }, [&](const float&) { ++writes; }, 1.0f, 1.0f)
      .LinkTo([&] { return alive; })
      .OnComplete([&] { completed = true; });
  Run(1, 0.25f);
  alive = false;
  Run(4, 0.25f);
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweens, ThrowingCallbackKillsOnlyItsTween) {
  ScopedLogCapture log;
  float other = 0.0f;
  // The exception must not escape Tick or stop the other tween. The failing one is removed after
  // its first update, so the second tick logs no further error.
  Tween(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("update broke"); });
  tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  Run(2, 0.25f);
  EXPECT_FLOAT_EQ(other, 0.5f);
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  EXPECT_EQ(log->Count(LogLevel::Error, "update broke"), 1);
}

TEST_F(ValueTweens, HandleOutlivingItsTweenDoesNothing) {
  auto handle = Tween(1.0f, 0.1f);
  Run(2, 0.1f);
  EXPECT_FALSE(handle.IsActive());
  // The tween has finished, so these calls must have no effect, yet they can still be chained.
  handle.SetDelay(5.0f).Kill(true);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(ValueTweens, ZeroDurationJumpsToTheEnd) {
  int completions = 0;
  // Elapsed time over a duration of 0 has no meaning, so the first tick, however short, writes the
  // end and completes.
  Tween(3.0f, 0.0f).OnComplete([&] { ++completions; });
  Run(1, 0.016f);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(completions, 1);
}

TEST(VectorTweens, ColoursBlendEveryChannel) {
  TweenManager tweens;
  Vec4 colour(1.0f, 0.0f, 0.0f, 1.0f);
  tweens
      .To<Vec4>([&] { return colour; }, [&](const Vec4& c) { colour = c; },
                Vec4(0.0f, 0.0f, 1.0f, 0.0f), 1.0f)
      .SetEase(Ease::Linear);
  // Halfway, red and alpha have fallen from 1 to 0.5 and blue has risen from 0 to 0.5, so alpha
  // blends like the colours.
  tweens.Tick(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(colour.r, 0.5f);
  EXPECT_FLOAT_EQ(colour.b, 0.5f);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

}  // namespace
}  // namespace bp::tween
