/*
 * Checks the clock, the random streams and events. The time tests step a manually driven clock and
 * compare game time, fixed steps and the date with the real time fed in. The random tests compare
 * seeded draws, swap in scripted sources and check that each purpose draws from its own stream.
 * Random's sources are shared by the whole process, so tests that install a scripted source seed
 * again before leaving it behind.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct FixedCounter : Component {
  void OnFixedStep() override {
    ++steps;
    // Read inside the hook, because Delta there must be the fixed step and not the frame's delta.
    lastDelta = Time::Delta();
  }
  int steps = 0;
  float lastDelta = 0;
};

using TimeTest = EngineFixture;

TEST_F(TimeTest, FixedStepsFollowGameTime) {
  struct Case {
    float scale, fixedStep;
    int expectedStepsPerRealSecond;
  };
  // The expected count is scale / fixedStep for one real second: 0.33 / 0.02 = 16.5, while
  // shrinking the step by the same 0.33 brings it back to 50. The tolerance of one covers the
  // fraction and any time carried over from earlier steps.
  const Case cases[] = {
      {1.0f, 0.02f, 50}, {0.33f, 0.02f, 16}, {0.33f, 0.02f * 0.33f, 50}, {0.0f, 0.02f, 0}};
  for (const Case& c : cases) {
    auto& counter = Create().AddComponent<FixedCounter>();
    Step();  // start
    Time::SetScale(c.scale);
    Time::SetFixedStep(c.fixedStep);
    const int before = counter.steps;
    Step(100, 0.01);
    EXPECT_NEAR(counter.steps - before, c.expectedStepsPerRealSecond, 1)
        << c.scale << " " << c.fixedStep;
    // At scale 0 no fixed step runs, so lastDelta would tell nothing about this case.
    if (c.scale > 0) {
      EXPECT_FLOAT_EQ(counter.lastDelta, c.fixedStep) << "Delta inside a fixed step";
    }
  }
}

TEST_F(TimeTest, AHitchIsCappedForGameTimeButNotForRealTime) {
  const double game = Time::Now();
  // One frame of two real seconds: RealDelta reports all of it, while game time moves on by
  // kMaxDelta only.
  Step(1, 2.0);
  EXPECT_FLOAT_EQ(Time::RealDelta(), 2.0f);
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kMaxDelta);
  EXPECT_NEAR(Time::Now() - game, Time::kMaxDelta, 1e-6);
}

TEST_F(TimeTest, ManualClockDateAdvancesWithRealTime) {
  const auto start = Time::UtcNow();
  // The date must follow the uncapped real time, so all 90 seconds of this single frame count.
  Step(1, 90.0);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow() - start).count(), 90);
}

TEST(RandomTest, IntegerRangesExcludeTheMaximumAndReachEveryValue) {
  Random::Seed(7);
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[Random::Range(0, 3)];
  EXPECT_EQ(counts.size(), 3u);
  // Each value is expected 3000 / 3 = 1000 times. The standard deviation is about 26, so 120 is a
  // wide margin, and the fixed seed makes the counts repeat.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 120) << value;
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
}

// The draws are written out so that every standard library gives them; natively (gcc's
// library) they must stay those of its uniform_int_distribution, which the seeds were made on.
TEST(RandomTest, IntegerDrawsAreThoseOfTheNativeDistribution) {
  struct Range {
    int min;
    int maxExclusive;
  };
  // The last range is wider than an int can hold, 4294967294 values, so computing its width in int
  // would overflow.
  const Range ranges[] = {
      {0, 2}, {0, 3}, {0, 10}, {-5, 7}, {1, 1000}, {0, 1 << 30}, {-2147483647, 2147483647}};
  for (const Range& range : ranges) {
    SeededRandomSource ours(99);
    std::mt19937_64 engine(99);
    // The standard distribution includes its maximum, hence the -1.
    std::uniform_int_distribution<int> theirs(range.min, range.maxExclusive - 1);
    for (int draw = 0; draw < 200; ++draw) {
      // Both engines start from the same seed and run on through 200 draws, so they must also
      // consume the same number of raw values each time, or all later draws would drift apart.
      ASSERT_EQ(ours.Int(range.min, range.maxExclusive), theirs(engine))
          << "[" << range.min << ", " << range.maxExclusive << ") draw " << draw;
    }
  }
}

TEST(RandomTest, FloatRangesAreClosedAndSeedsRepeat) {
  Random::Seed(99);
  std::vector<float> first;
  for (int i = 0; i < 100; ++i) {
    const float v = Random::Range(-2.0f, 2.0f);
    EXPECT_GE(v, -2.0f);
    EXPECT_LE(v, 2.0f);
    first.push_back(v);
  }
  Random::Seed(99);
  for (float expected : first) EXPECT_EQ(Random::Range(-2.0f, 2.0f), expected);
  for (int i = 0; i < 100; ++i) EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1.0f);
}

TEST(RandomTest, ScriptedSourceReplaysAndRefusesWhatWasNotScripted) {
  auto scripted = std::make_shared<ScriptedRandomSource>();
  // Integers and units are separate queues: the 2 and the 0 serve the integer ranges, and 0.5
  // serves the float range as 10 + 0.5 * 10 = 15.
  scripted->PushInts({2, 0}).PushUnits({0.5f});
  Random::SetSource(scripted);
  EXPECT_EQ(Random::Range(0, 3), 2);
  EXPECT_FLOAT_EQ(Random::Range(10.0f, 20.0f), 15.0f);
  EXPECT_THROW(Random::Range(1, 3), std::logic_error) << "0 is outside [1, 3)";
  // The only unit was used up by the float range above, and an empty queue throws instead of
  // making up a value.
  EXPECT_THROW(Random::Value(), std::logic_error);
  // Puts a seeded source back, so that later tests do not draw from the exhausted script.
  Random::Seed(1);
}

// RandomDraws is passed by value but refers to its stream, so drawing here moves the stream itself
// on.
std::vector<float> Draws(RandomDraws draws, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(draws.Value());
  return values;
}

struct OtherStream {
  const char* name;
  RandomStream stream;
  // An accessor and not a stored RandomDraws, so the stream is looked up at each use, after the
  // test has seeded or replaced it.
  RandomDraws (*draws)();
  friend void PrintTo(const OtherStream& other, std::ostream* out) { *out << other.name; }
};

class RandomStreamTest : public ::testing::TestWithParam<OtherStream> {
 protected:
  // Drops any scripted source even when an assertion ends the test early.
  ~RandomStreamTest() override { Random::Seed(1); }
  RandomDraws Other() const { return GetParam().draws(); }
};

TEST_P(RandomStreamTest, DrawsOfAnotherPurposeLeavePlayAsTheSeedHasIt) {
  Random::Seed(5);
  const std::vector<float> play = Draws(Random::Play(), 20);
  SeededRandomSource seedItself(5);
  EXPECT_EQ(play, Draws(RandomDraws(seedItself), 20)) << "play draws are the seed's own";

  Random::Seed(5);
  const std::vector<float> other = Draws(Other(), 20);
  std::vector<float> interleaved;
  for (int i = 0; i < 20; ++i) {
    interleaved.push_back(Random::Value());
    // These draws use up values of the other stream between two play draws; if the streams shared
    // an engine, `interleaved` would part from `play`.
    Other().Range(0, 10);
    Other().InsideUnitCircle();
  }
  EXPECT_EQ(interleaved, play);
  EXPECT_NE(other, play) << "a stream of its own, not a copy of play";

  Random::Seed(5);
  EXPECT_EQ(Draws(Other(), 20), other) << "the one seed repeats it";
  Random::Seed(6);
  EXPECT_NE(Draws(Other(), 20), other) << "and another seed changes it";
}

TEST_P(RandomStreamTest, AScriptedStreamLeavesTheOthersSeeded) {
  Random::Seed(5);
  const std::vector<float> play = Draws(Random::Play(), 3);
  // Reseeding rewinds play, so that its draws after the swap can be compared with the three taken
  // before it.
  Random::Seed(5);
  auto scripted = std::make_shared<ScriptedRandomSource>();
  scripted->PushUnits({0.25f});
  Random::SetSource(scripted, GetParam().stream);
  EXPECT_FLOAT_EQ(Other().Value(), 0.25f);
  EXPECT_EQ(Draws(Random::Play(), 3), play);
  EXPECT_THROW(Other().Value(), std::logic_error) << "only what was scripted";

  Random::Seed(5);
  EXPECT_NO_THROW(Other().Value()) << "seeding reseeds every stream";
}

INSTANTIATE_TEST_SUITE_P(
    Streams, RandomStreamTest,
    ::testing::Values(OtherStream{"Cosmetic", RandomStream::Cosmetic, &Random::Cosmetic},
                      OtherStream{"Ads", RandomStream::Ads, &Random::Ads},
                      OtherStream{"Choices", RandomStream::Choices, &Random::Choices}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterised tests compare each stream with play only; this one compares two of the others
// with each other.
TEST(RandomTest, CosmeticAndAdsAreStreamsApart) {
  Random::Seed(5);
  const std::vector<float> cosmetic = Draws(Random::Cosmetic(), 20);
  Random::Seed(5);
  EXPECT_NE(Draws(Random::Ads(), 20), cosmetic);
  Random::Seed(1);
}

TEST(EventTest, ListenersMayRemoveThemselvesAndOthersWhileRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference and reads the id assigned
  // further down. Both ids are set by the time the event is raised.
  ListenerId second = 0;
  ListenerId first = event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.RemoveListener(first);
    event.RemoveListener(second);
    event.AddListener([&](int) { calls.push_back("added"); });
  });
  second = event.AddListener([&](int) { calls.push_back("second"); });
  // The removed second listener must not be called in this same raise, and the one added during it
  // has to wait for the next.
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "added"}));
}

}  // namespace
}  // namespace bp::test
