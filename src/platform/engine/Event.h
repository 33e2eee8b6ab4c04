#pragma once
// A listener list. Listeners added or removed while the event is raised take effect from
// the next Invoke; a listener removed during Invoke is not called afterwards.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bp {

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = ++lastId_;
    entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }

  void RemoveAllListeners() { entries_.clear(); }
  std::size_t ListenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    // A copy, so that listeners may change the list while it is walked.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (!Contains(entry.id)) continue;
      (*entry.listener)(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> listener;
  };

  bool Contains(ListenerId id) const {
    for (const Entry& e : entries_) {
      if (e.id == id) return true;
    }
    return false;
  }

  std::vector<Entry> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace bp
