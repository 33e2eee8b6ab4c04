/*
 * Checks the stream operators by recording what comes out at the end of a chain. A table runs
 * single chains on the same input, while the separate tests cover what needs a second source,
 * several subscribers or another way of ending. Several tests also ask the subject whether it
 * still has observers, since a chain that ends early must let go of its source too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "Recorder.h"
#include "platform/rx/Subject.h"

namespace bp::rx {
namespace {

using testing::Events;
using testing::Recorder;

std::exception_ptr Error(const char* message) {
  return std::make_exception_ptr(std::runtime_error(message));
}

// One operator chain fed the values 1..5 through a subject, then completion.
struct Case {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<Observable<int>(Observable<int>)> chain;
  // The recorded text with the ending last, "C" or "E:" and the message.
  Events expected;
};

class OperatorTable : public ::testing::TestWithParam<Case> {};

TEST_P(OperatorTable, DeliversTheExpectedEvents) {
  Subject<int> subject;
  Recorder<int> recorder(GetParam().chain(subject.AsObservable()));
  // All five values are sent even when the chain has already ended, as Take(2) does after 2, so
  // the comparison also shows that nothing follows an ending.
  for (int v = 1; v <= 5; ++v) subject.OnNext(v);
  subject.OnCompleted();
  EXPECT_EQ(recorder.events, GetParam().expected);
  EXPECT_FALSE(subject.HasObservers());
}

// Scan with a seed doesn't deliver the seed itself: the first result is 100 + 1 = 101. Without a
// seed the first value is passed on and becomes the start. In that case even values count as 0, so
// the running maximum over 1 to 5 is 1, 1, 3, 3, 5. Take completes quietly when the source is
// shorter than its count, whereas First turns a missing match into an error.
INSTANTIATE_TEST_SUITE_P(
    Rx, OperatorTable,
    ::testing::Values(
        Case{"Select",
             [](auto s) { return s.Select([](int v) { return v * 10; }); },
             {"10", "20", "30", "40", "50", "C"}},
        Case{"Where",
             [](auto s) { return s.Where([](int v) { return v % 2 == 1; }); },
             {"1", "3", "5", "C"}},
        Case{"ScanWithSeed",
             [](auto s) { return s.Scan(100, [](int a, int v) { return a + v; }); },
             {"101", "103", "106", "110", "115", "C"}},
        Case{"ScanSeededByFirst",
             [](auto s) { return s.Scan([](int a, int v) { return std::max(a, v * (v % 2)); }); },
             {"1", "1", "3", "3", "5", "C"}},
        Case{"Take", [](auto s) { return s.Take(2); }, {"1", "2", "C"}},
        Case{"TakeZero", [](auto s) { return s.Take(0); }, {"C"}},
        Case{"TakeMoreThanThereIs",
             [](auto s) { return s.Take(9); },
             {"1", "2", "3", "4", "5", "C"}},
        Case{"First", [](auto s) { return s.First(); }, {"1", "C"}},
        Case{"FirstMatching",
             [](auto s) { return s.First([](int v) { return v > 3; }); },
             {"4", "C"}},
        Case{"FirstOfNone",
             [](auto s) { return s.First([](int v) { return v > 9; }); },
             {"E:First: the stream completed without a matching value"}},
        Case{"SelectorThrows",
             [](auto s) {
               return s.Select([](int v) {
                 // An exception in the selector becomes the stream's error and ends it, so 4, 5
                 // and the completion never reach the recorder.
                 if (v == 3) throw std::runtime_error("bad value");
                 return v;
               });
             },
             {"1", "2", "E:bad value"}},
        Case{"CatchAfterThrow",
             [](auto s) {
               // This throws on the very first value, so all that is recorded comes from the
               // stream that Catch puts in its place.
               return s.Where([](int v) -> bool { throw std::runtime_error(fmt::format("{}", v)); })
                   .Catch([](std::exception_ptr) { return Return(-1); });
             },
             {"-1", "C"}},
        Case{"CatchIgnoringEndsQuietly",
             [](auto s) {
               return s
                   .Select([](int v) {
                     // The 1 has already gone through when 2 throws. Catch then continues with an
                     // empty stream, which turns the error into a plain completion.
                     if (v == 2) throw std::runtime_error("x");
                     return v;
                   })
                   .Catch([](std::exception_ptr) { return Empty<int>(); });
             },
             {"1", "C"}},
        Case{"ChainedTakeAfterWhere",
             [](auto s) { return s.Where([](int v) { return v > 1; }).Take(2); },
             {"2", "3", "C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Operators, EachSubscriptionHasItsOwnState) {
  Subject<int> subject;
  auto running = subject.AsObservable().Scan(0, [](int a, int v) { return a + v; });
  Recorder<int> first(running);
  subject.OnNext(5);
  // Subscribes to the same chain after the 5 has passed. Its sum starts from the seed again, so
  // the next 1 gives 6 to the first recorder and 1 to this one.
  Recorder<int> second(running);
  subject.OnNext(1);
  EXPECT_EQ(first.events, (Events{"5", "6"}));
  EXPECT_EQ(second.events, (Events{"1"}));
}

TEST(Operators, TakeUntilCompletesOnTheOthersFirstValue) {
  Subject<int> source;
  Subject<Unit> stop;
  Recorder<int> recorder(source.AsObservable().TakeUntil(stop.AsObservable()));
  source.OnNext(1);
  stop.OnNext(Unit{});
  source.OnNext(2);
  EXPECT_EQ(recorder.events, (Events{"1", "C"}));
  // One value on the stop stream must release both subjects, or the finished chain would stay
  // attached to them.
  EXPECT_FALSE(source.HasObservers());
  EXPECT_FALSE(stop.HasObservers());
}

TEST(Operators, TakeUntilPassesTheOthersErrorOn) {
  Subject<int> source;
  Subject<int> stop;
  Recorder<int> recorder(source.AsObservable().TakeUntil(stop.AsObservable()));
  // Unlike a value, an error on the other stream fails the result instead of completing it.
  stop.OnError(Error("scene gone"));
  EXPECT_EQ(recorder.events, (Events{"E:scene gone"}));
  EXPECT_FALSE(source.HasObservers());
}

TEST(Operators, TakeEndsUpstreamOfASynchronousSource) {
  int produced = 0;
  // Sends all its values inside the subscribe call, so Take reaches its limit before it has been
  // given a subscription it could dispose.
  auto counting = Create<int>([&](Observer<int> observer) {
    for (int i = 0; i < 10; ++i) {
      ++produced;
      observer.OnNext(i);
    }
    return Subscription();
  });
  Recorder<int> recorder(counting.Take(1));
  EXPECT_EQ(recorder.events, (Events{"0", "C"}));
  // A source that ignores disposal runs on; the guard lets nothing more through.
  EXPECT_EQ(produced, 10);
}

TEST(Operators, FinallyRunsOnceForEveryWayOfEnding) {
  struct Ending {
    const char* name;
    std::function<void(Subject<int>&, Subscription&)> end;
  };
  const Ending endings[] = {
      {"completed", [](Subject<int>& s, Subscription&) { s.OnCompleted(); }},
      {"failed", [](Subject<int>& s, Subscription&) { s.OnError(Error("e")); }},
      {"disposed", [](Subject<int>&, Subscription& sub) { sub.Dispose(); }},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    Subject<int> subject;
    int finals = 0;
    // The error handler does nothing, but it has to be there: an error that reaches a subscriber
    // without one is logged as unhandled.
    auto subscription =
        subject.AsObservable().Finally([&] { ++finals; }).Subscribe([](int) {}, [](auto) {});
    ending.end(subject, subscription);
    // For the first two endings this is the first disposal, for the third a repeated one. In no
    // case may the action run again.
    subscription.Dispose();
    EXPECT_EQ(finals, 1);
  }
}

TEST(Operators, DoOnTerminateRunsBeforeTheEndingIsPassedOn) {
  Subject<int> subject;
  Events events;
  auto subscription = subject.AsObservable()
                          .DoOnTerminate([&] { events.push_back("terminate"); })
                          .Subscribe([](int) {}, {}, [&] { events.push_back("completed"); });
  subject.OnCompleted();
  EXPECT_EQ(events, (Events{"terminate", "completed"}));
}

TEST(Operators, DoSeesEveryValueBeforeTheSubscriber) {
  Subject<int> subject;
  Events events;
  auto subscription = subject.AsObservable()
                          .Do([&](int v) { events.push_back(fmt::format("do{}", v)); })
                          .Subscribe([&](int v) { events.push_back(fmt::format("got{}", v)); });
  subject.OnNext(7);
  EXPECT_EQ(events, (Events{"do7", "got7"}));
}

TEST(Operators, DisposingFromInsideAChainStopsIt) {
  Subject<int> subject;
  Subscription subscription;
  int calls = 0;
  // The handler disposes the subscription that is running it, so the variable is declared before
  // the chain is built. It is assigned by the time the handler runs, because the subject sends
  // nothing until OnNext.
  subscription = subject.AsObservable().Select([](int v) { return v + 1; }).Subscribe([&](int) {
    ++calls;
    subscription.Dispose();
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Operators, SourcesEndAsTheirNamesSay) {
  // These sources deliver while being subscribed to, so a temporary recorder already holds
  // everything when its events are compared.
  EXPECT_EQ(Recorder<int>(Return(4)).events, (Events{"4", "C"}));
  EXPECT_EQ(Recorder<int>(Empty<int>()).events, (Events{"C"}));
  EXPECT_EQ(Recorder<int>(Never<int>()).events, (Events{}));
  EXPECT_EQ(Recorder<int>(Throw<int>(Error("t"))).events, (Events{"E:t"}));
  // An exception thrown while subscribing must arrive as the stream's error and not escape to the
  // caller.
  auto throwsOnSubscribe =
      Create<int>([](Observer<int>) -> Subscription { throw std::runtime_error("cannot start"); });
  EXPECT_EQ(Recorder<int>(throwsOnSubscribe).events, (Events{"E:cannot start"}));
}

}  // namespace
}  // namespace bp::rx
