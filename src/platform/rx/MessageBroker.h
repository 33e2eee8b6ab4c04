#pragma once
// MessageBroker: publish/subscribe keyed by the message's exact type. Publish<T> hands the
// message to every current receiver of T synchronously, in subscription order; receivers
// of other types never see it (a derived type is its own channel).
//
// Delivery is main-thread only. Creating a type's channel takes a lock, so a stream of a
// type may be asked for on any thread; subscribing and publishing may not.

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace bp::rx {

class MessageBroker {
 public:
  // The process-wide broker. Tests make their own instances to stay isolated.
  static MessageBroker& Default();

  template <typename T>
  void Publish(const T& message) {
    if (auto channel = Find<T>()) channel->subject.OnNext(message);
  }

  // Every T published from now on. The stream never ends by itself.
  template <typename T>
  Observable<T> Receive() {
    return FindOrCreate<T>()->subject.AsObservable();
  }

 private:
  struct ChannelBase {
    virtual ~ChannelBase() = default;
  };
  template <typename T>
  struct Channel final : ChannelBase {
    Subject<T> subject;
  };

  template <typename T>
  std::shared_ptr<Channel<T>> Find() {
    std::scoped_lock lock(mutex_);
    auto it = channels_.find(std::type_index(typeid(T)));
    if (it == channels_.end()) return nullptr;
    // The key is T's own type index, so the channel is a Channel<T>.
    return std::static_pointer_cast<Channel<T>>(it->second);
  }

  template <typename T>
  std::shared_ptr<Channel<T>> FindOrCreate() {
    std::scoped_lock lock(mutex_);
    auto& slot = channels_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<Channel<T>>();
    return std::static_pointer_cast<Channel<T>>(slot);
  }

  std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<ChannelBase>> channels_;
};

}  // namespace bp::rx
