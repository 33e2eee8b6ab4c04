#pragma once
// Subject<T>: a hot stream that the owner pushes into. Subscribers get what is pushed
// after they subscribe, in subscription order. Once ended, the subject stays ended: later
// values are dropped and a late subscriber gets the ending at once.
//
// Subscribing or disposing from inside a delivery is safe: the list is never changed
// while it is walked. A subscriber added during a delivery gets the next value, not the
// current one; one disposed during a delivery gets nothing more, not even later in the
// same walk.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rx/Observable.h"

namespace bp::rx {

template <typename T>
class Subject {
 public:
  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { state_->Next(value); }
  void OnError(std::exception_ptr error) { state_->End(std::move(error)); }
  void OnCompleted() { state_->End(nullptr); }

  // The stream of this subject; it keeps the subject's subscriber list alive.
  Observable<T> AsObservable() const {
    return Observable<T>(
        [state = state_](Observer<T> observer) { return state->Add(std::move(observer)); });
  }
  Subscription Subscribe(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
    return AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
  }

  bool HasObservers() const { return state_->ActiveCount() > 0; }
  bool IsEnded() const { return state_->ending.has_value(); }

 private:
  struct Entry {
    Observer<T> observer;
    bool active = true;
  };

  struct State : std::enable_shared_from_this<State> {
    std::vector<std::shared_ptr<Entry>> entries;
    std::optional<std::exception_ptr> ending;  // null pointer: completed
    int walking = 0;

    Subscription Add(Observer<T> observer) {
      if (ending) {
        Deliver(observer, *ending);
        return Subscription();
      }
      auto entry = std::make_shared<Entry>(Entry{std::move(observer)});
      entries.push_back(entry);
      return Subscription::From(
          [weakState = this->weak_from_this(), weakEntry = std::weak_ptr(entry)] {
            auto state = weakState.lock();
            auto removed = weakEntry.lock();
            if (!state || !removed) return;
            removed->active = false;
            state->Compact();
          });
    }

    void Next(const T& value) {
      if (!ending) Walk([&](const Observer<T>& observer) { observer.OnNext(value); });
    }

    void End(std::exception_ptr error) {
      if (ending) return;
      ending = error;
      Walk([&](const Observer<T>& observer) { Deliver(observer, error); });
      for (auto& entry : entries) entry->active = false;
      Compact();
    }

    // Indexes, not iterators: a delivery may append. Appended entries lie past `count`.
    template <typename F>
    void Walk(F&& deliver) {
      auto self = this->shared_from_this();
      ++walking;
      const std::size_t count = entries.size();
      for (std::size_t i = 0; i < count; ++i) {
        auto entry = entries[i];
        if (entry->active) deliver(entry->observer);
      }
      --walking;
      Compact();
    }

    void Compact() {
      if (walking == 0) std::erase_if(entries, [](const auto& entry) { return !entry->active; });
    }

    std::size_t ActiveCount() const {
      std::size_t count = 0;
      for (const auto& entry : entries) count += entry->active ? 1 : 0;
      return count;
    }

    static void Deliver(const Observer<T>& observer, const std::exception_ptr& error) {
      if (error) {
        observer.OnError(error);
      } else {
        observer.OnCompleted();
      }
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace bp::rx
