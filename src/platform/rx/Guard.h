#pragma once
// The stage every subscription passes through: it keeps the promise that a subscriber
// gets no call after its ending or after disposal, gets at most one ending, and that an
// ending disposes everything upstream. Internal to the rx library.

#include <memory>

#include "platform/rx/Observer.h"
#include "platform/rx/Subscription.h"

namespace bp::rx {

// Logs an exception a subscriber's callback threw; the subscription is then ended.
void LogSubscriberThrew(const std::exception_ptr& error);

namespace detail {

template <typename T>
class Guard final : public std::enable_shared_from_this<Guard<T>> {
 public:
  explicit Guard(Observer<T> observer) : observer_(std::move(observer)) {}

  // What the source sees. It keeps the guard alive until the source lets go of it.
  Observer<T> Upstream() {
    auto self = this->shared_from_this();
    return Observer<T>{[self](const T& value) { self->Next(value); },
                       [self](std::exception_ptr error) { self->Fail(std::move(error)); },
                       [self] { self->Complete(); }};
  }

  // The source's own subscription; disposed at once when the stream already ended while
  // subscribing (a source that emits synchronously).
  void Attach(Subscription upstream) {
    if (stopped_) {
      upstream.Dispose();
    } else {
      upstream_ = std::move(upstream);
    }
  }

  Subscription Handle() {
    return Subscription::From([self = this->shared_from_this()] { self->Stop(); });
  }

 private:
  void Next(const T& value) {
    if (!stopped_) Deliver([&] { observer_.OnNext(value); });
  }
  void Fail(std::exception_ptr error) {
    if (stopped_) return;
    stopped_ = true;
    Deliver([&] { observer_.OnError(std::move(error)); });
    Stop();
  }
  void Complete() {
    if (stopped_) return;
    stopped_ = true;
    Deliver([&] { observer_.OnCompleted(); });
    Stop();
  }

  void Stop() {
    stopped_ = true;
    auto upstream = std::move(upstream_);
    upstream.Dispose();
    ReleaseObserver();
  }

  // The observer may dispose or end this guard while it runs; it is released only once
  // no call into it is in progress.
  template <typename F>
  void Deliver(F&& call) {
    ++depth_;
    try {
      call();
    } catch (...) {
      LogSubscriberThrew(std::current_exception());
      stopped_ = true;
    }
    --depth_;
    if (stopped_) Stop();
  }

  void ReleaseObserver() {
    if (depth_ == 0) observer_ = {};
  }

  Observer<T> observer_;
  Subscription upstream_;
  bool stopped_ = false;
  int depth_ = 0;
};

}  // namespace detail
}  // namespace bp::rx
