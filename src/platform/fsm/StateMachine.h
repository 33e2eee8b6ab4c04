#pragma once
// StateMachine<S, T>: a state machine over an enum of states and an enum of triggers.
//
//   machine.Configure(S::Bottle).Permit(T::Hit, S::Shooting).OnEntry([] { ... });
//   machine.Fire(T::Hit);
//
// Firing a permitted trigger moves to its destination, then calls the transition
// callbacks (source, destination, trigger), then the destination's entry actions, in the
// order they were configured. A trigger the current state does not permit is rejected:
// an error naming the state and the trigger is logged, the state stays, Fire returns false.
//
// Re-entrancy: a Fire from inside an entry action or a transition callback is queued and
// runs once the current transition has finished (its entry actions included), in the
// order queued. It returns true for "queued"; if it is rejected when its turn comes, that
// is logged as above.
//
// States and triggers are named in logs by `ToString(value)` when such a function is
// found by argument-dependent lookup, otherwise by their number.

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace bp::fsm {

template <typename E>
std::string NameOf(E value) {
  if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else {
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
  }
}

template <typename S, typename T>
struct Transition {
  S source;
  S destination;
  T trigger;
};

template <typename S, typename T>
class StateMachine {
 public:
  using TransitionType = Transition<S, T>;
  using EntryAction = std::function<void(const TransitionType&)>;

  // What one state permits and does on entry.
  class StateConfiguration {
   public:
    StateConfiguration& Permit(T trigger, S destination) {
      permitted_[trigger] = destination;
      return *this;
    }
    StateConfiguration& OnEntry(std::function<void()> action) {
      entries_.push_back(
          {std::nullopt, [action = std::move(action)](const TransitionType&) { action(); }});
      return *this;
    }
    // Runs only when the state is entered through `trigger`.
    StateConfiguration& OnEntryFrom(T trigger, EntryAction action) {
      entries_.push_back({trigger, std::move(action)});
      return *this;
    }

   private:
    friend class StateMachine;
    struct Entry {
      std::optional<T> trigger;
      EntryAction action;
    };
    std::map<T, S> permitted_;
    std::vector<Entry> entries_;
  };

  // `name` prefixes the machine's log lines.
  explicit StateMachine(S initial, std::string name = "StateMachine")
      : state_(initial), name_(std::move(name)) {}
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  StateConfiguration& Configure(S state) { return configurations_[state]; }
  void OnTransitioned(std::function<void(const TransitionType&)> callback) {
    transitioned_.push_back(std::move(callback));
  }

  S State() const { return state_; }
  bool IsInState(S state) const { return state_ == state; }
  bool CanFire(T trigger) const { return Destination(trigger).has_value(); }
  std::vector<T> PermittedTriggers() const {
    std::vector<T> triggers;
    if (auto it = configurations_.find(state_); it != configurations_.end()) {
      for (const auto& [trigger, destination] : it->second.permitted_) triggers.push_back(trigger);
    }
    return triggers;
  }

  bool Fire(T trigger) {
    if (transitioning_) {
      queued_.push_back(trigger);
      return true;
    }
    try {
      const bool accepted = Run(trigger);
      while (!queued_.empty()) {
        const T next = queued_.front();
        queued_.pop_front();
        Run(next);
      }
      return accepted;
    } catch (...) {
      // What was queued behind a failed transition no longer makes sense.
      queued_.clear();
      throw;
    }
  }

 private:
  std::optional<S> Destination(T trigger) const {
    auto config = configurations_.find(state_);
    if (config == configurations_.end()) return std::nullopt;
    auto permitted = config->second.permitted_.find(trigger);
    if (permitted == config->second.permitted_.end()) return std::nullopt;
    return permitted->second;
  }

  bool Run(T trigger) {
    const auto destination = Destination(trigger);
    if (!destination) {
      Log::Error("{}: trigger {} is not permitted in state {}", name_, NameOf(trigger),
                 NameOf(state_));
      return false;
    }
    const TransitionType transition{state_, *destination, trigger};
    // Cleared even if an action throws, so the machine is never left locked.
    struct Busy {
      StateMachine& machine;
      explicit Busy(StateMachine& m) : machine(m) { machine.transitioning_ = true; }
      ~Busy() { machine.transitioning_ = false; }
    } busy(*this);
    state_ = *destination;
    // By index, over what existed when the transition began: an action may configure more.
    for (std::size_t i = 0, n = transitioned_.size(); i < n; ++i) transitioned_[i](transition);
    const auto& entries = configurations_[state_].entries_;
    for (std::size_t i = 0, n = entries.size(); i < n; ++i) {
      if (!entries[i].trigger || *entries[i].trigger == trigger) entries[i].action(transition);
    }
    return true;
  }

  S state_;
  std::string name_;
  std::map<S, StateConfiguration> configurations_;
  std::vector<std::function<void(const TransitionType&)>> transitioned_;
  std::deque<T> queued_;
  bool transitioning_ = false;
};

}  // namespace bp::fsm
