/*
 * Checks the stream operators and the event broker built on the reactive library. The operator
 * tests push values through a Subject by hand and compare what comes out. The engine tests add a
 * scene and a log, because they deal with streams that end with a scene or an object and with
 * errors that are logged. Subscribers run within the publishing call, so results can be read
 * straight after it; only scene loads and destruction need a Step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/EventBroker.h"
#include "platform/engine/Destroy.h"
#include "support/EngineFixture.h"

namespace {

using namespace Core::Rx::Extensions;
using Core::Events::EventBroker;

// One case: maximum picks MaxScan or MinScan, and expected has one output for each input.
struct Scan {
  const char* name;
  bool maximum;
  std::vector<int> input;
  std::vector<int> expected;
};

class ScanTest : public ::testing::TestWithParam<Scan> {};

TEST_P(ScanTest, EmitsTheRunningExtreme) {
  bp::rx::Subject<int> source;
  const auto stream =
      GetParam().maximum ? MaxScan(source.AsObservable()) : MinScan(source.AsObservable());
  std::vector<int> out;
  auto subscription = stream.Subscribe([&](int v) { out.push_back(v); });
  // Every input produces an output, even when the extreme has not moved: for the maximum, 3, 5, 5,
  // 2 gives 3, 5, 5, 5, repeating 5 when 2 arrives.
  for (int v : GetParam().input) source.OnNext(v);
  EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Extremes, ScanTest,
                         ::testing::Values(Scan{"max", true, {3, 5, 5, 2}, {3, 5, 5, 5}},
                                           Scan{"min", false, {3, 1, 4}, {3, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ties keep the earlier value: told apart by a tag that the comparison ignores.
struct Tagged {
  int value;
  char tag;
  // Only value is compared, so two elements with equal values but different tags are a tie.
  bool operator<(const Tagged& other) const { return value < other.value; }
};

TEST(RxExtensionsTest, ScanTiesKeepTheEarlierValue) {
  bp::rx::Subject<Tagged> source;
  std::vector<char> maxTags;
  std::vector<char> minTags;
  auto max =
      MaxScan(source.AsObservable()).Subscribe([&](const Tagged& t) { maxTags.push_back(t.tag); });
  auto min =
      MinScan(source.AsObservable()).Subscribe([&](const Tagged& t) { minTags.push_back(t.tag); });
  source.OnNext({1, 'a'});
  // This ties with the first element. Both scans emit again but keep 'a', so an element replaces
  // the current extreme only when it is strictly beyond it.
  source.OnNext({1, 'b'});
  EXPECT_EQ(maxTags, (std::vector<char>{'a', 'a'}));
  EXPECT_EQ(minTags, (std::vector<char>{'a', 'a'}));
}

TEST(RxExtensionsTest, BackBufferKeepsTheElementsOfTheWindow) {
  double now = 0.0;
  // The scheduler reads the clock through a reference to now, so the test moves time by plain
  // assignment and needs no frames.
  auto scheduler = std::make_shared<bp::rx::FrameScheduler>([&] { return now; });
  bp::rx::Subject<char> source;
  std::vector<std::vector<char>> windows;
  auto subscription =
      BackBuffer(source.AsObservable(), 1.0, scheduler).Subscribe([&](const std::vector<char>& w) {
        windows.push_back(w);
      });
  source.OnNext('a');
  now = 0.5;
  source.OnNext('b');
  // The window is 1 s. At 0.5 'a' is half a second old and stays, but at 1.6 'a' is 1.6 s old and
  // 'b' 1.1 s, so both drop out and only 'c' remains.
  now = 1.6;
  source.OnNext('c');
  EXPECT_EQ(windows, (std::vector<std::vector<char>>{{'a'}, {'a', 'b'}, {'c'}}));
}

class RxEngineTest : public bp::test::EngineFixture {};

TEST_F(RxEngineTest, CatchLogLogsAnOperatorErrorAndCompletes) {
  bp::rx::Subject<int> source;
  std::vector<int> out;
  bool completed = false;
  bool failed = false;
  auto failing = source.AsObservable().Select([](int v) {
    // The exception leaves the Select function and becomes an error on the stream; OnNext does not
    // throw it back to the test.
    if (v == 2) throw std::runtime_error("two is not allowed");
    return v;
  });
  auto subscription = CatchLog(failing).Subscribe([&](int v) { out.push_back(v); },
                                                  [&](std::exception_ptr) { failed = true; },
                                                  [&] { completed = true; });
  source.OnNext(1);
  source.OnNext(2);
  // The stream has already ended at 2, so this value must not reach the subscriber.
  source.OnNext(3);
  EXPECT_EQ(out, std::vector<int>{1});
  EXPECT_TRUE(completed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(log->Count(bp::LogLevel::Error, "two is not allowed"), 1);
}

TEST_F(RxEngineTest, LogDumpLogsElementsErrorsAndTheEnd) {
  bp::rx::Subject<int> values;
  // The test never subscribes to the result, so the call itself has to attach the logging before 7
  // is sent.
  auto dumped = LogDump(values.AsObservable(), "ADS_TRACE");
  values.OnNext(7);
  values.OnCompleted();
  // This stream fails as soon as it is subscribed to, so the error is logged during the call.
  // Errors go to the log at Error level with their own prefix.
  auto failed = LogDump(bp::rx::Throw<int>(std::make_exception_ptr(std::runtime_error("no fill"))),
                        "ADS_TRACE");
  EXPECT_TRUE(log->Contains("ADS_TRACE-->7"));
  EXPECT_TRUE(log->Contains("ADS_TRACE-->Completed"));
  EXPECT_EQ(log->Count(bp::LogLevel::Error, "ADS_TRACE[ERROR]-->no fill"), 1);
}

struct Reward : Core::Events::EventBase {
  int amount = 0;
};
// A second event type that is never published; its subscriber would reveal events leaking between
// types.
struct Penalty : Core::Events::EventBase {};

TEST_F(RxEngineTest, PublishReachesSubscribersOfTheTypeInOrder) {
  std::vector<std::string> calls;
  auto first = EventBroker::Subscribe<Reward>(
      [&](const Reward& r) { calls.push_back("first " + std::to_string(r.amount)); });
  auto second = EventBroker::AsObservable<Reward>(true).Subscribe(
      [&](const Reward& r) { calls.push_back("second " + std::to_string(r.amount)); });
  // This subscriber must stay silent, which is why no "penalty" appears in the expected calls.
  auto other = EventBroker::Subscribe<Penalty>([&](const Penalty&) { calls.push_back("penalty"); });

  Reward reward;
  reward.amount = 3;
  EventBroker::Publish(reward);
  // Only the first subscription ends. The second publish therefore adds just another "second 3",
  // giving three calls in all.
  first.Dispose();
  EventBroker::Publish(reward);

  EXPECT_EQ(calls, (std::vector<std::string>{"first 3", "second 3", "second 3"}));
}

TEST_F(RxEngineTest, SceneScopedStreamsEndAtTheNextSceneLoad) {
  engine.Scenes().RegisterBuilder("Main", [](bp::Scene&) {});
  int received = 0;
  bool completed = false;
  // The empty braces leave out the error handler; the last function records completion.
  auto subscription =
      EventBroker::SceneScoped(EventBroker::AsObservable<Reward>(false))
          .Subscribe([&](const Reward&) { ++received; }, {}, [&] { completed = true; });
  EventBroker::Publish(Reward{});
  engine.Scenes().LoadSceneAsync("Main");
  Step();
  // The scene load has ended the stream, so this event is not counted and received stays at 1.
  EventBroker::Publish(Reward{});

  EXPECT_EQ(received, 1);
  EXPECT_TRUE(completed);
}

// A component type that only marks the stream's parent object.
class Parent final : public bp::Component {};

// The stream is tied to the object holding a Parent component. Two events arrive while it lives;
// destroying it completes the stream, so the third is not counted.
TEST_F(RxEngineTest, LifetimeParentStreamsEndWhenTheParentObjectGoes) {
  bp::GameObject& parent = Create("Parent");
  parent.AddComponent<Parent>();
  int received = 0;
  bool completed = false;
  auto subscription =
      EventBroker::LifetimeParentAs<Parent>(EventBroker::AsObservable<Reward>(false))
          .Subscribe([&](const Reward&) { ++received; }, {}, [&] { completed = true; });
  EventBroker::Publish(Reward{});
  EventBroker::Publish(Reward{});
  bp::Destroy(parent);
  Step();
  EventBroker::Publish(Reward{});

  EXPECT_EQ(received, 2);
  EXPECT_TRUE(completed);
}

TEST_F(RxEngineTest, LifetimeParentStreamsFailWithoutTheParent) {
  std::string error;
  // No Parent exists in this test. The failure comes through the error handler and not as a thrown
  // exception, and it is there as soon as Subscribe returns, since no frame runs before the check.
  auto subscription =
      EventBroker::LifetimeParentAs<Parent>(EventBroker::AsObservable<Reward>(false))
          .Subscribe([](const Reward&) {},
                     [&](std::exception_ptr e) { error = bp::rx::DescribeException(e); });
  EXPECT_NE(error.find("target object was not found"), std::string::npos) << error;
  // The message also has to name the type that was looked for.
  EXPECT_NE(error.find("Parent"), std::string::npos) << error;
}

TEST_F(RxEngineTest, SceneLoadedStreamReportsEachLoadUntilDisposed) {
  engine.Scenes().RegisterBuilder("Main", [](bp::Scene&) {});
  std::vector<std::string> loads;
  auto subscription = Core::Rx::EngineEvents::SceneLoadedObservable().Subscribe(
      [&](const Core::Rx::SceneLoad& load) {
        loads.push_back(load.first->Name());
        EXPECT_EQ(load.second, bp::LoadSceneMode::Additive);
      });
  engine.Scenes().LoadSceneAsync("Main");
  Step();
  subscription.Dispose();
  // Main is unloaded first so that the next call loads it anew. That load comes after Dispose, so
  // the list must still hold a single name.
  engine.Scenes().UnloadSceneAsync("Main");
  engine.Scenes().LoadSceneAsync("Main");
  Step();
  EXPECT_EQ(loads, std::vector<std::string>{"Main"});
}

}  // namespace
