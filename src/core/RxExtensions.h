#pragma once
// Small stream helpers: a log dump of a stream, error swallowing with a log line, running
// minimum and maximum, and a sliding window of recent elements.

#include <fmt/format.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Scheduler.h"

namespace Core::Rx::Extensions {

// Logs every element as "name-->element", an error as "name[ERROR]-->message" and the end
// as "name-->Completed". The elements must be formattable by fmt.
template <typename T>
bp::rx::Subscription LogDump(const bp::rx::Observable<T>& source, const std::string& name) {
  return source.Subscribe([name](const T& value) { bp::Log::Info("{}-->{}", name, value); },
                          [name](std::exception_ptr error) {
                            bp::Log::Error("{}[ERROR]-->{}", name,
                                           bp::rx::DescribeException(error));
                          },
                          [name] { bp::Log::Info("{}-->Completed", name); });
}

// An error is logged and the stream then ends quietly.
template <typename T>
bp::rx::Observable<T> CatchLog(const bp::rx::Observable<T>& source) {
  return source.Catch([](std::exception_ptr error) {
    bp::Log::Error("{}", bp::rx::DescribeException(error));
    return bp::rx::Empty<T>();
  });
}

// Running minimum and maximum; on a tie the earlier value stays.
template <typename T>
bp::rx::Observable<T> MinScan(const bp::rx::Observable<T>& source) {
  return source.Scan([](const T& best, const T& value) { return value < best ? value : best; });
}
template <typename T>
bp::rx::Observable<T> MaxScan(const bp::rx::Observable<T>& source) {
  return source.Scan([](const T& best, const T& value) { return best < value ? value : best; });
}

// For every element, the elements (this one included, in arrival order) that arrived no
// longer than `windowSeconds` ago by the scheduler's clock.
template <typename T>
bp::rx::Observable<std::vector<T>> BackBuffer(const bp::rx::Observable<T>& source,
                                              double windowSeconds,
                                              std::shared_ptr<bp::rx::Scheduler> scheduler) {
  return bp::rx::Create<std::vector<T>>([source, windowSeconds,
                                         scheduler](bp::rx::Observer<std::vector<T>> down) {
    auto recent = std::make_shared<std::deque<bp::rx::Timestamped<T>>>();
    return source.Timestamp(scheduler).Subscribe(
        [down, recent, windowSeconds](const bp::rx::Timestamped<T>& arrived) {
          recent->push_back(arrived);
          while (arrived.time - recent->front().time > windowSeconds) recent->pop_front();
          std::vector<T> window;
          window.reserve(recent->size());
          for (const auto& element : *recent) window.push_back(element.value);
          down.OnNext(window);
        },
        [down](std::exception_ptr error) { down.OnError(error); }, [down] { down.OnCompleted(); });
  });
}

// On the main-thread scheduler (the engine's real time).
template <typename T>
bp::rx::Observable<std::vector<T>> BackBuffer(const bp::rx::Observable<T>& source,
                                              double windowSeconds) {
  return BackBuffer(source, windowSeconds, bp::rx::MainThreadScheduler());
}

}  // namespace Core::Rx::Extensions
