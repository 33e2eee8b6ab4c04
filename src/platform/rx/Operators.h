/*
 * Builds new streams by wrapping a source: an operator returns an Observable that captures its
 * source and, when subscribed, usually subscribes to it with an observer that adapts values or
 * endings for the downstream one. Values flow down through these wrappers, while the returned
 * Subscription lets a disposal reach the source. User functions that handle values run under
 * detail::FailOnThrow. State kept between values sits behind a shared_ptr, so that copies of a
 * callback see the same state.
 */
#pragma once
// Bodies of Observable's operators; included by Observable.h only. Every operator builds
// its per-subscription state inside its subscribe function, so one operator chain can be
// subscribed any number of times.

#include <optional>
#include <stdexcept>

#include "platform/rx/Observable.h"

namespace bp::rx {
namespace detail {

// An observer that passes endings on to `down` and values to `onNext`.
template <typename T, typename U, typename F>
Observer<T> Forwarding(const Observer<U>& down, F onNext) {
  return Observer<T>{std::move(onNext), [down](std::exception_ptr e) { down.OnError(e); },
                     [down] { down.OnCompleted(); }};
}

// Runs an operator's user function; what it throws becomes the stream's error.
template <typename U, typename F>
void FailOnThrow(const Observer<U>& down, F&& body) {
  // The bodies passed in also call down.OnNext, so an exception that leaves that call is caught
  // here too, not just one from the user function.
  try {
    body();
  } catch (...) {
    down.OnError(std::current_exception());
  }
}

// Runs an action once, whichever of several paths gets there first. It may run inside a
// disposal, so what it throws is logged, never passed on.
class Once {
 public:
  explicit Once(std::function<void()> action) : action_(std::move(action)) {}
  void Run() {
    auto action = std::move(action_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. This comes
    // before the call, so a Run made from inside the action finds nothing to do.
    action_ = nullptr;
    if (!action) return;
    try {
      action();
    } catch (...) {
      LogSubscriberThrew(std::current_exception());
    }
  }

 private:
  std::function<void()> action_;
};

}  // namespace detail

// The element type is the decayed result, so a selector returning a const reference still gives a
// stream of plain values.
template <typename T>
template <typename F>
auto Observable<T>::Select(F selector) const {
  using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
  return Observable<U>([source = *this, selector](Observer<U> down) {
    return source.Subscribe(detail::Forwarding<T>(down, [down, selector](const T& value) {
      detail::FailOnThrow(down, [&] { down.OnNext(selector(value)); });
    }));
  });
}

template <typename T>
template <typename P>
Observable<T> Observable<T>::Where(P predicate) const {
  return Observable<T>([source = *this, predicate](Observer<T> down) {
    return source.Subscribe(detail::Forwarding<T>(down, [down, predicate](const T& value) {
      detail::FailOnThrow(down, [&] {
        if (predicate(value)) down.OnNext(value);
      });
    }));
  });
}

// The seed itself is not sent: with seed 10 and addition, the values 1 and 2 give 11 and 13.
template <typename T>
template <typename A, typename F>
Observable<A> Observable<T>::Scan(A seed, F accumulator) const {
  return Observable<A>([source = *this, seed, accumulator](Observer<A> down) {
    auto state = std::make_shared<A>(seed);
    return source.Subscribe(detail::Forwarding<T>(down, [down, state, accumulator](const T& v) {
      detail::FailOnThrow(down, [&] {
        *state = accumulator(*state, v);
        down.OnNext(*state);
      });
    }));
  });
}

// Without a seed the first value is sent unchanged and becomes the state; the accumulator is first
// called for the second. Adding 1, 2, 3 gives 1, 3, 6.
template <typename T>
template <typename F>
Observable<T> Observable<T>::Scan(F accumulator) const {
  return Observable<T>([source = *this, accumulator](Observer<T> down) {
    auto state = std::make_shared<std::optional<T>>();
    return source.Subscribe(detail::Forwarding<T>(down, [down, state, accumulator](const T& v) {
      detail::FailOnThrow(down, [&] {
        *state = state->has_value() ? accumulator(**state, v) : v;
        down.OnNext(**state);
      });
    }));
  });
}

template <typename T>
Observable<T> Observable<T>::Take(int count) const {
  return Observable<T>([source = *this, count](Observer<T> down) {
    // Zero or a negative count completes at once, without subscribing to the source.
    if (count <= 0) {
      down.OnCompleted();
      return Subscription();
    }
    auto remaining = std::make_shared<int>(count);
    return source.Subscribe(detail::Forwarding<T>(down, [down, remaining](const T& value) {
      // Counted before delivery, so a value pushed from inside OnNext sees the reduced count.
      // Take(2) counts 2, 1, 0 and completes right after its second value, without waiting for a
      // third.
      --*remaining;
      down.OnNext(value);
      if (*remaining == 0) down.OnCompleted();
    }));
  });
}

template <typename T>
template <typename U>
Observable<T> Observable<T>::TakeUntil(Observable<U> other) const {
  return Observable<T>([source = *this, other](Observer<T> down) {
    // The other stream is subscribed first, so a value it sends during its own subscription ends
    // this one before the source is subscribed. Its error is passed on as well, but its completion
    // is ignored.
    auto stop = other.Subscribe([down](const U&) { down.OnCompleted(); },
                                [down](std::exception_ptr e) { down.OnError(e); });
    auto main = source.Subscribe(down);
    return Subscription::Both(std::move(stop), std::move(main));
  });
}

template <typename T>
Observable<T> Observable<T>::First() const {
  return First([](const T&) { return true; });
}

// Values that fail the predicate are skipped: with "greater than 2", the values 1 and 3 give 3 and
// then completion.
template <typename T>
template <typename P>
Observable<T> Observable<T>::First(P predicate) const {
  return Observable<T>([source = *this, predicate](Observer<T> down) {
    return source.Subscribe(Observer<T>{
        [down, predicate](const T& value) {
          detail::FailOnThrow(down, [&] {
            if (!predicate(value)) return;
            down.OnNext(value);
            down.OnCompleted();
          });
        },
        [down](std::exception_ptr e) { down.OnError(e); },
        [down] {
          down.OnError(std::make_exception_ptr(
              std::runtime_error("First: the stream completed without a matching value")));
        }});
  });
}

template <typename T>
template <typename F>
Observable<T> Observable<T>::Catch(F handler) const {
  return Observable<T>([source = *this, handler](Observer<T> down) {
    // The fallback needs a shared place because the error may arrive while source.Subscribe is
    // still running, before there is a Subscription to return, or long afterwards. Without an
    // error it stays empty and disposing it does nothing.
    auto fallback = std::make_shared<Subscription>();
    auto main = source.Subscribe(Observer<T>{[down](const T& value) { down.OnNext(value); },
                                             [down, handler, fallback](std::exception_ptr error) {
                                               // Declared outside the try so that only the handler
                                               // call is guarded; what the handler throws replaces
                                               // the original error. The fallback gets down itself
                                               // as its observer, so its own errors do not come
                                               // back to this handler.
                                               Observable<T> next;
                                               try {
                                                 next = handler(error);
                                               } catch (...) {
                                                 down.OnError(std::current_exception());
                                                 return;
                                               }
                                               *fallback = next.Subscribe(down);
                                             },
                                             [down] { down.OnCompleted(); }});
    return Subscription::Both(std::move(main),
                              Subscription::From([fallback] { fallback->Dispose(); }));
  });
}

// The action runs before the ending goes down, and a disposal does not run it; Finally differs in
// both.
template <typename T>
Observable<T> Observable<T>::DoOnTerminate(std::function<void()> action) const {
  return Observable<T>([source = *this, action](Observer<T> down) {
    return source.Subscribe(Observer<T>{[down](const T& value) { down.OnNext(value); },
                                        [down, action](std::exception_ptr e) {
                                          detail::FailOnThrow(down, action);
                                          down.OnError(e);
                                        },
                                        [down, action] {
                                          detail::FailOnThrow(down, action);
                                          down.OnCompleted();
                                        }});
  });
}

template <typename T>
Observable<T> Observable<T>::Finally(std::function<void()> action) const {
  return Observable<T>([source = *this, action](Observer<T> down) {
    // The endings and the disposal share this object, so disposing after a completion does not run
    // the action again.
    auto once = std::make_shared<detail::Once>(action);
    auto main = source.Subscribe(Observer<T>{[down](const T& value) { down.OnNext(value); },
                                             [down, once](std::exception_ptr e) {
                                               down.OnError(e);
                                               once->Run();
                                             },
                                             [down, once] {
                                               down.OnCompleted();
                                               once->Run();
                                             }});
    return Subscription::Both(std::move(main), Subscription::From([once] { once->Run(); }));
  });
}

template <typename T>
Observable<T> Observable<T>::Do(std::function<void(const T&)> action) const {
  return Observable<T>([source = *this, action](Observer<T> down) {
    return source.Subscribe(detail::Forwarding<T>(down, [down, action](const T& value) {
      // The action comes first: if it throws, the value is not passed on and the error goes down
      // instead.
      detail::FailOnThrow(down, [&] {
        action(value);
        down.OnNext(value);
      });
    }));
  });
}

}  // namespace bp::rx
