/*
 * Checks subscriptions and subjects, above all when a handler disposes, subscribes, publishes or
 * ends the subject in the middle of a delivery. A subject walks its subscribers in order before
 * OnNext returns. A subscription ends when it is disposed, overwritten or destroyed, so the tests
 * hold each one in a variable whose scope decides how long delivery lasts.
 */
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "Recorder.h"
#include "platform/engine/Log.h"

namespace bp::rx {
namespace {

using testing::Events;
using testing::Recorder;
using testing::RecordInto;

TEST(Subscription, EndsWhenDestroyedOrDisposedAndOnlyOnce) {
  int disposals = 0;
  {
    auto subscription = Subscription::From([&] { ++disposals; });
    subscription.Dispose();
    subscription.Dispose();
    EXPECT_TRUE(subscription.IsDisposed());
  }
  // Two explicit disposals and the destructor together run the action once.
  EXPECT_EQ(disposals, 1);
  {
    auto scoped = Subscription::From([&] { ++disposals; });
  }
  EXPECT_EQ(disposals, 2);
}

TEST(Subscription, AssigningOverOneEndsTheOldOne) {
  int first = 0;
  int second = 0;
  auto subscription = Subscription::From([&] { ++first; });
  subscription = Subscription::From([&] { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // Moving hands over the duty to end without carrying it out; that happens when the new holder is
  // disposed.
  auto moved = std::move(subscription);
  EXPECT_EQ(second, 0);
  moved.Dispose();
  EXPECT_EQ(second, 1);
}

TEST(Subject, DeliversInSubscriptionOrderUntilDisposed) {
  Subject<int> subject;
  std::vector<std::string> calls;
  auto a = subject.Subscribe([&](int v) { calls.push_back(fmt::format("a{}", v)); });
  auto b = subject.Subscribe([&](int v) { calls.push_back(fmt::format("b{}", v)); });
  subject.OnNext(1);
  a.Dispose();
  subject.OnNext(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_TRUE(subject.HasObservers());
  b.Dispose();
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, DestroyedSubscriptionStopsDelivery) {
  Subject<int> subject;
  Events events;
  {
    auto scoped = subject.AsObservable().Subscribe(RecordInto<int>(events));
    subject.OnNext(1);
  }
  subject.OnNext(2);
  EXPECT_EQ(events, (Events{"1"}));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, LateSubscribersGetTheEndingAndNothingElse) {
  struct Case {
    const char* name;
    bool fail;
    Events expected;
  };
  for (const auto& c : {Case{"completed", false, {"C"}}, Case{"failed", true, {"E:boom"}}}) {
    SCOPED_TRACE(c.name);
    Subject<int> subject;
    Recorder<int> early(subject.AsObservable());
    subject.OnNext(1);
    if (c.fail) {
      subject.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    } else {
      subject.OnCompleted();
    }
    // Once the subject has ended, further values and a second ending are ignored, so the early
    // recorder holds "1" and a single ending.
    subject.OnNext(2);
    subject.OnCompleted();
    Recorder<int> late(subject.AsObservable());
    Events expectedEarly{"1"};
    expectedEarly.insert(expectedEarly.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(early.events, expectedEarly);
    EXPECT_EQ(late.events, c.expected);
    EXPECT_TRUE(subject.IsEnded());
  }
}

TEST(Subject, SubscriberMayDisposeItselfDuringDelivery) {
  Subject<int> subject;
  // Declared ahead of the subscription so that the handler can reach what Subscribe has yet to
  // return.
  std::optional<Subscription> self;
  Events others;
  int selfCalls = 0;
  self = subject.Subscribe([&](int) {
    ++selfCalls;
    self->Dispose();
  });
  // Comes after the subscriber that removes itself, so it would miss the 1 if that removal upset
  // the walk.
  auto other = subject.AsObservable().Subscribe(RecordInto<int>(others));
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(others, (Events{"1", "2"}));
}

TEST(Subject, SubscriberMayDisposeALaterOneDuringTheSameWalk) {
  Subject<int> subject;
  Subscription later;
  int laterCalls = 0;
  // Runs before the later subscriber in the same walk, so the disposal has to count at once, even
  // for a value already on its way.
  auto first = subject.Subscribe([&](int) { later.Dispose(); });
  later = subject.Subscribe([&](int) { ++laterCalls; });
  subject.OnNext(1);
  EXPECT_EQ(laterCalls, 0);
}

TEST(Subject, SubscribingDuringDeliveryStartsWithTheNextValue) {
  Subject<int> subject;
  std::vector<Subscription> added;
  Events addedEvents;
  auto adder = subject.Subscribe([&](int) {
    // Each value adds one more subscriber. The one added during 1 records the 2, and the one added
    // during 2 gets nothing, which leaves a single "2".
    added.push_back(subject.AsObservable().Subscribe(RecordInto<int>(addedEvents)));
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(addedEvents, (Events{"2"}));
}

TEST(Subject, PublishingAgainFromADeliveryIsDeliveredInside) {
  Subject<int> subject;
  Events events;
  auto echo = subject.Subscribe([&](int v) {
    // The inner OnNext walks all subscribers before the outer walk goes on, so the recorder sees
    // 10 ahead of 1. The test for 1 keeps the echo from answering itself forever.
    if (v == 1) subject.OnNext(10);
  });
  auto record = subject.AsObservable().Subscribe(RecordInto<int>(events));
  subject.OnNext(1);
  EXPECT_EQ(events, (Events{"10", "1"}));
}

TEST(Subject, CompletingFromADeliveryStopsTheRestOfTheWalk) {
  Subject<int> subject;
  Events events;
  auto closer = subject.Subscribe([&](int) { subject.OnCompleted(); });
  // Second in line, so the completion reaches it while the 1 is still under way, and the 1 must
  // not follow.
  Recorder<int> after(subject.AsObservable());
  subject.OnNext(1);
  EXPECT_EQ(after.events, (Events{"C"}));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, ThrowingSubscriberIsLoggedAndDroppedWithoutHurtingOthers) {
  ScopedLogCapture log;
  Subject<int> subject;
  int throwerCalls = 0;
  auto thrower = subject.Subscribe([&](int) {
    ++throwerCalls;
    // The exception must not leave OnNext. Its subscriber is dropped, so the 2 doesn't reach it
    // and the log gets one entry.
    throw std::runtime_error("handler broke");
  });
  Recorder<int> other(subject.AsObservable());
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(throwerCalls, 1);
  EXPECT_EQ(other.events, (Events{"1", "2"}));
  EXPECT_EQ(log->Count(LogLevel::Error, "handler broke"), 1);
}

TEST(Subject, UnhandledErrorIsLogged) {
  ScopedLogCapture log;
  Subject<int> subject;
  // Has no error handler, so the error below goes to the log instead of being lost.
  auto onlyValues = subject.Subscribe([](int) {});
  subject.OnError(std::make_exception_ptr(std::runtime_error("nobody listens")));
  EXPECT_EQ(log->Count(LogLevel::Error, "nobody listens"), 1);
}

TEST(Subject, SubscriptionOutlivingTheSubjectIsHarmless) {
  // Declared outside the block so that it outlives the subject; disposing it afterwards must not
  // reach for the destroyed object.
  Subscription subscription;
  {
    Subject<int> subject;
    subscription = subject.Subscribe([](int) {});
  }
  subscription.Dispose();
  EXPECT_TRUE(subscription.IsDisposed());
}

}  // namespace
}  // namespace bp::rx
