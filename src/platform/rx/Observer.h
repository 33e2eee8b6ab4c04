#pragma once
// The three callbacks a stream delivers to: values, then at most one ending (an error or
// completion). Any of them may be empty.

#include <exception>
#include <functional>
#include <string>

namespace bp::rx {

// The text of an error carried by a stream, for logs.
std::string DescribeException(const std::exception_ptr& error);

// Logs an error that reached a subscriber which did not handle errors.
void LogUnhandledError(const std::exception_ptr& error);

template <typename T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  std::function<void()> onCompleted;

  void OnNext(const T& value) const {
    if (onNext) onNext(value);
  }
  void OnError(std::exception_ptr error) const {
    if (onError) {
      onError(std::move(error));
    } else {
      LogUnhandledError(error);
    }
  }
  void OnCompleted() const {
    if (onCompleted) onCompleted();
  }
};

// A value with the time it passed through a stream, by a scheduler's clock.
template <typename T>
struct Timestamped {
  T value;
  double time = 0.0;  // seconds
};

// The value of streams whose elements carry no data (timers, signals).
struct Unit {
  bool operator==(const Unit&) const = default;
};

}  // namespace bp::rx
