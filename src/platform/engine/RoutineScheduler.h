#pragma once
// Runs the timed routines (see Routine.h for the contract). The engine owns one and
// resumes it at three moments of the frame.

#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp {

class Component;

enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

struct RoutineState {
  Routine::Handle handle;
  Ref<Component> owner;
  bool hasOwner = false;
  detail::WaitRequest wait;
  double until = 0.0;
  std::int64_t waitFrame = 0;
  std::shared_ptr<RoutineState> child;
  bool finished = false;
  bool running = false;
  RoutineScheduler* scheduler = nullptr;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine, owned by `owner` when given; runs it up to its first wait.
  RoutineHandle Start(Routine routine, Component* owner);
  void Resume(RoutinePhase phase);
  std::size_t RunningCount() const;

 private:
  friend struct Routine::ChildAwaiter;
  std::shared_ptr<RoutineState> Launch(Routine::Handle handle, Component* owner);
  void Step(RoutineState& state);
  bool IsDue(RoutineState& state, RoutinePhase phase) const;
  bool OwnerGone(const RoutineState& state) const;
  void Collect();

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace bp
