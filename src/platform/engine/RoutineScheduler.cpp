/*
 * Owns the coroutine frames of started routines and resumes each when its wait is over. Start and
 * co_await on a child both go through Launch, which registers a state and runs the body to its
 * first suspension. Each Resume call handles one phase: it stops routines whose owner is gone,
 * steps those that are due, then destroys the finished frames.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace bp {

using detail::WaitKind;

RoutineScheduler::~RoutineScheduler() {
  for (const auto& state : routines_) state->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  // Takes the frame away from the Routine, whose destructor would otherwise destroy it.
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  return RoutineHandle(Launch(handle, owner));
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Routine::Handle handle, Component* owner) {
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->owner = owner;
  state->hasOwner = owner != nullptr;
  state->scheduler = this;
  // Must be set before Step, because the first co_await reaches the state through the promise.
  handle.promise().state = state.get();
  routines_.push_back(state);
  Step(*state);
  return state;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineState& parentState = *parent.promise().state;
  auto childState = parentState.scheduler->Launch(child, parentState.owner.Get());
  // If the parent's owner is already destroyed, Get() gave null and Launch marked the child as
  // unowned; copying the flag lets OwnerGone still stop it.
  childState->hasOwner = parentState.hasOwner;
  if (childState->finished) return false;  // the child ended at once: carry on
  parentState.child = childState;
  detail::SetWait(parent, {WaitKind::Routine, 0.0, {}, childState});
  return true;
}

void RoutineScheduler::Step(RoutineState& state) {
  state.wait = {};
  state.running = true;
  state.handle.resume();
  state.running = false;
  if (state.handle.done()) state.finished = true;
}

bool RoutineScheduler::OwnerGone(const RoutineState& state) const {
  // Tells a routine started without an owner, which runs on, from one whose owner was destroyed;
  // both have an empty owner reference.
  if (!state.hasOwner) return false;
  const Component* owner = state.owner.Get();
  return owner == nullptr || !owner->Owner().ActiveInHierarchy();
}

bool RoutineScheduler::IsDue(RoutineState& state, RoutinePhase phase) const {
  // A wait set in frame 7 passes this test from frame 8. Fixed-step and end-of-frame waits ignore
  // it and may resume in the same frame.
  const bool laterFrame = Time::FrameCount() > state.waitFrame;
  switch (state.wait.kind) {
    case WaitKind::FixedStep:
      return phase == RoutinePhase::FixedStep;
    case WaitKind::EndOfFrame:
      return phase == RoutinePhase::EndOfFrame;
    case WaitKind::None:
    case WaitKind::NextFrame:
      return phase == RoutinePhase::Frame && laterFrame;
    case WaitKind::GameSeconds:
      return phase == RoutinePhase::Frame && laterFrame && Time::Now() >= state.until;
    case WaitKind::RealSeconds:
      return phase == RoutinePhase::Frame && laterFrame && Time::RealNow() >= state.until;
    case WaitKind::Condition:
      return phase == RoutinePhase::Frame && laterFrame && state.wait.condition();
    case WaitKind::Routine: {
      // An expired pointer means the other routine was already collected, so it counts as
      // finished. This wait is tested in every phase. A child sits after its parent in the list,
      // so the parent notices its end in a later Resume call.
      const auto other = state.wait.other.lock();
      return other == nullptr || other->finished;
    }
  }
  return false;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  // Routines started during this pass wait for the next one.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Holds its own reference because a step may launch routines, and the push_back can reallocate
    // the list.
    const std::shared_ptr<RoutineState> state = routines_[i];
    if (state->finished) continue;
    if (OwnerGone(*state)) {
      RoutineHandle(state).Stop();
      continue;
    }
    if (IsDue(*state, phase)) {
      state->child.reset();
      Step(*state);
    }
  }
  Collect();
}

void RoutineScheduler::Collect() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
    // A frame still executing is kept even if stopped, since destroying a coroutine that is not
    // suspended is undefined.
    if (!state->finished || state->running) return false;
    state->handle.destroy();
    return true;
  });
}

std::size_t RoutineScheduler::RunningCount() const {
  std::size_t running = 0;
  // A parent waiting on its child counts as two.
  for (const auto& state : routines_) running += state->finished ? 0 : 1;
  return running;
}

}  // namespace bp
