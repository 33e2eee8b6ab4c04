/*
 * Checks that a broker hands each published value to the receivers of its type, in the order they
 * subscribed. Publish runs the receivers before it returns, so the expectations can follow it
 * directly. Streams of structs are mapped to int where a Recorder has to keep them as text.
 */
#include "platform/rx/MessageBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "Recorder.h"

namespace bp::rx {
namespace {

using testing::Events;
using testing::Recorder;

struct Started {
  int level = 0;
};
struct Finished {
  int level = 0;
};

TEST(MessageBroker, DeliversOnlyToReceiversOfTheSameType) {
  MessageBroker broker;
  Recorder<int> started(broker.Receive<Started>().Select([](const Started& e) { return e.level; }));
  // Negated so that the two streams can't be confused: level 2 is recorded as "-2".
  Recorder<int> finished(
      broker.Receive<Finished>().Select([](const Finished& e) { return -e.level; }));
  broker.Publish(Started{1});
  broker.Publish(Finished{2});
  broker.Publish(Started{3});
  EXPECT_EQ(started.events, (Events{"1", "3"}));
  EXPECT_EQ(finished.events, (Events{"-2"}));
}

TEST(MessageBroker, DeliversSynchronouslyInSubscriptionOrder) {
  MessageBroker broker;
  std::string order;
  auto a = broker.Receive<int>().Subscribe([&](int) { order += "a"; });
  auto b = broker.Receive<int>().Subscribe([&](int) { order += "b"; });
  broker.Publish(0);
  EXPECT_EQ(order, "ab");
}

TEST(MessageBroker, PublishingWithoutReceiversIsHarmlessAndNotReplayed) {
  MessageBroker broker;
  broker.Publish(Started{1});
  Recorder<int> late(broker.Receive<Started>().Select([](const Started& e) { return e.level; }));
  EXPECT_TRUE(late.events.empty());
}

TEST(MessageBroker, BrokersAreIsolatedFromEachOther) {
  MessageBroker mine;
  Recorder<int> received(mine.Receive<int>());
  MessageBroker::Default().Publish(5);
  EXPECT_TRUE(received.events.empty());
  mine.Publish(6);
  EXPECT_EQ(received.events, (Events{"6"}));
}

TEST(MessageBroker, ReceiverMayPublishAndUnsubscribeInsideADelivery) {
  MessageBroker broker;
  Events finished;
  Subscription once;
  once = broker.Receive<Started>().Subscribe([&](const Started& e) {
    // The handler ends its own subscription while it runs, so the Started{8} below finds no
    // receiver and only 7 is passed on.
    once.Dispose();
    broker.Publish(Finished{e.level});
  });
  auto record = broker.Receive<Finished>().Subscribe(
      [&](const Finished& e) { finished.push_back(std::to_string(e.level)); });
  broker.Publish(Started{7});
  broker.Publish(Started{8});
  EXPECT_EQ(finished, (Events{"7"}));
}

TEST(MessageBroker, ChannelsMayBeCreatedFromOtherThreads) {
  MessageBroker broker;
  std::vector<std::thread> threads;
  std::vector<Observable<Started>> streams(8);
  for (std::size_t i = 0; i < streams.size(); ++i) {
    // Each thread writes its own element of a vector that is already full size, so the broker is
    // the only thing they contend for. The index is captured by value because the loop goes on
    // changing it.
    threads.emplace_back([&, i] { streams[i] = broker.Receive<Started>(); });
  }
  // The streams may be read only after the joins, which make the threads' writes visible here.
  for (auto& thread : threads) thread.join();
  std::vector<Subscription> subscriptions;
  int deliveries = 0;
  for (const auto& stream : streams) {
    subscriptions.push_back(stream.Subscribe([&](const Started&) { ++deliveries; }));
  }
  broker.Publish(Started{});
  EXPECT_EQ(deliveries, 8);  // one channel, whichever thread created it
}

}  // namespace
}  // namespace bp::rx
