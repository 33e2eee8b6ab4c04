#pragma once
// Records what a stream delivers as text: values as themselves, "E:<message>" for an
// error, "C" for completion. Keeps its subscription alive for the test's scope.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/rx/Observable.h"

namespace bp::rx::testing {

using Events = std::vector<std::string>;

template <typename T>
Observer<T> RecordInto(Events& events) {
  return Observer<T>{
      [&events](const T& value) { events.push_back(fmt::format("{}", value)); },
      [&events](std::exception_ptr e) { events.push_back("E:" + DescribeException(e)); },
      [&events] { events.push_back("C"); }};
}

template <typename T>
struct Recorder {
  explicit Recorder(const Observable<T>& source)
      : subscription(source.Subscribe(RecordInto<T>(events))) {}
  Events events;
  Subscription subscription;
};

}  // namespace bp::rx::testing
