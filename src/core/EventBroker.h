#pragma once
// Process-wide publish/subscribe keyed by event type, on the reactive library's default
// message broker. Delivery is synchronous inside Publish, in subscription order, on the main
// thread.

#include <functional>

#include <stdexcept>

#include "core/DestroyTrigger.h"
#include "core/EngineEvents.h"
#include "core/RxExtensions.h"
#include "core/TypeName.h"
#include "platform/engine/Find.h"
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

  // The stream, ending when the first live object with a C component (looked up at
  // subscription) is destroyed; an error when there is none.
  template <typename C, typename T>
  static bp::rx::Observable<T> LifetimeParentAs(const bp::rx::Observable<T>& source) {
    return bp::rx::Create<T>([source](bp::rx::Observer<T> observer) {
      C* parent = bp::FindFirst<C>();
      if (!parent) {
        observer.OnError(std::make_exception_ptr(
            std::runtime_error("LifetimeParentAs: the target object was not found: " +
                               Core::Utils::FullTypeName<C>())));
        return bp::rx::Subscription();
      }
      return source.TakeUntil(Core::Rx::DestroyedObservable(parent->Owner())).Subscribe(observer);
    });
  }
};

}  // namespace Core::Events
