#pragma once
// Process-wide publish/subscribe keyed by event type, on the reactive library's default
// message broker. Delivery is synchronous inside Publish, in subscription order, on the main
// thread.

#include <functional>

#include "core/EngineEvents.h"
#include "core/RxExtensions.h"
#include "platform/rx/MessageBroker.h"

namespace Core::Events {

// The base of broker events; it carries nothing.
class EventBase {
 public:
  virtual ~EventBase() = default;
};

class EventBroker {
 public:
  template <typename T>
  static void Publish(const T& event) {
    bp::rx::MessageBroker::Default().Publish<T>(event);
  }

  // Every T published from now on. With catchIgnoreAndLog, an error inside the stream is
  // logged and the stream then ends quietly.
  template <typename T>
  static bp::rx::Observable<T> AsObservable(bool catchIgnoreAndLog) {
    auto stream = bp::rx::MessageBroker::Default().Receive<T>();
    return catchIgnoreAndLog ? Core::Rx::Extensions::CatchLog(stream) : stream;
  }

  template <typename T>
  static bp::rx::Subscription Subscribe(std::function<void(const T&)> action) {
    return bp::rx::MessageBroker::Default().Receive<T>().Subscribe(std::move(action));
  }

  // The stream, ending at the next scene load.
  template <typename T>
  static bp::rx::Observable<T> SceneScoped(const bp::rx::Observable<T>& source) {
    return source.TakeUntil(Core::Rx::EngineEvents::SceneLoadedObservable());
  }
};

}  // namespace Core::Events
