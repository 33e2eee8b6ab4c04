#pragma once
// Observable<T>: a stream of values that starts when subscribed. Each Subscribe runs the
// stream's subscribe function once and returns the Subscription that ends it.
//
// The contract every stream keeps (through detail::Guard):
// - values, then at most one ending: an error (std::exception_ptr) or completion;
// - nothing reaches a subscriber after its ending or after its subscription is disposed;
// - an ending, or disposal, ends everything upstream of it;
// - an exception thrown by an operator's function (a selector, a predicate) becomes the
//   stream's error; one thrown by a subscriber's own callback is logged and ends that
//   subscription only.
// Everything runs synchronously on the calling thread (the game's main thread).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rx/Guard.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Subscription.h"

namespace bp::rx {

class Scheduler;

template <typename T>
class Observable {
 public:
  using ValueType = T;
  using SubscribeFunction = std::function<Subscription(Observer<T>)>;

  // A stream that never emits and never ends.
  Observable() = default;
  // `subscribe` is handed a guarded observer and returns what ends its work.
  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  Subscription Subscribe(Observer<T> observer) const;
  Subscription Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }

  // Transforming and filtering.
  template <typename F>
  auto Select(F selector) const;  // map
  template <typename P>
  Observable<T> Where(P predicate) const;
  // Emits the running accumulation: seed folded with every value so far.
  template <typename A, typename F>
  Observable<A> Scan(A seed, F accumulator) const;
  // As above, seeded with the first value (which is emitted as it is).
  template <typename F>
  Observable<T> Scan(F accumulator) const;
  // Pairs each value with the scheduler's clock (defined in Scheduler.h).
  Observable<Timestamped<T>> Timestamp(std::shared_ptr<Scheduler> scheduler) const;

  // Ending early.
  Observable<T> Take(int count) const;
  // Completes at the first value of `other`; an error of `other` becomes this stream's.
  template <typename U>
  Observable<T> TakeUntil(Observable<U> other) const;
  // The first value, then completion; an error if the stream completes without one.
  Observable<T> First() const;
  template <typename P>
  Observable<T> First(P predicate) const;

  // Errors and endings.
  // On an error, continues with the stream `handler(error)` returns.
  template <typename F>
  Observable<T> Catch(F handler) const;
  // Runs `action` just before the ending (error or completion) is passed on.
  Observable<T> DoOnTerminate(std::function<void()> action) const;
  // Runs `action` once when the subscription ends for any reason: ending or disposal.
  Observable<T> Finally(std::function<void()> action) const;
  // Runs `action` for every value before passing it on.
  Observable<T> Do(std::function<void(const T&)> action) const;

 private:
  SubscribeFunction subscribe_;
};

template <typename T>
Subscription Observable<T>::Subscribe(Observer<T> observer) const {
  auto guard = std::make_shared<detail::Guard<T>>(std::move(observer));
  if (subscribe_) {
    auto upstream = guard->Upstream();
    try {
      guard->Attach(subscribe_(upstream));
    } catch (...) {
      upstream.OnError(std::current_exception());
    }
  }
  return guard->Handle();
}

// Sources.
template <typename T>
Observable<T> Create(typename Observable<T>::SubscribeFunction subscribe) {
  return Observable<T>(std::move(subscribe));
}

template <typename T>
Observable<T> Empty() {
  return Observable<T>([](Observer<T> observer) {
    observer.OnCompleted();
    return Subscription();
  });
}

template <typename T>
Observable<T> Never() {
  return Observable<T>();
}

template <typename T>
Observable<std::decay_t<T>> Return(T&& value) {
  using V = std::decay_t<T>;
  return Observable<V>([value = V(std::forward<T>(value))](Observer<V> observer) {
    observer.OnNext(value);
    observer.OnCompleted();
    return Subscription();
  });
}

template <typename T>
Observable<T> Throw(std::exception_ptr error) {
  return Observable<T>([error](Observer<T> observer) {
    observer.OnError(error);
    return Subscription();
  });
}

}  // namespace bp::rx

#include "platform/rx/Operators.h"
