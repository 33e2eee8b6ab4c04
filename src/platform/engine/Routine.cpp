/*
 * Holds the parts of a routine that act outside its body: ending on an exception, owning the
 * coroutine frame, stopping through a handle and recording a wait. Stop and SetWait only write to
 * the shared RoutineState; the scheduler acts on it later.
 */
#include "platform/engine/Routine.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace bp {

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    // The exception is swallowed here, so the coroutine goes on to its final suspend and the
    // scheduler sees it as done, as after a normal return.
    Log::Error("Routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void RoutineHandle::Stop() {
  auto state = state_.lock();
  // Follows the chain of awaited children, so a parent, its child and its grandchild all end. The
  // frames stay allocated until the scheduler collects them.
  while (state) {
    state->finished = true;
    state = state->child;
  }
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->finished;
}

namespace detail {

void SetWait(Routine::Handle routine, WaitRequest request) {
  RoutineState& state = *routine.promise().state;
  state.waitFrame = Time::FrameCount();
  // The deadline is fixed when the wait begins: at game time 10.0, a wait of 0.5 is due from 10.5.
  if (request.kind == WaitKind::GameSeconds) state.until = Time::Now() + request.seconds;
  if (request.kind == WaitKind::RealSeconds) state.until = Time::RealNow() + request.seconds;
  state.wait = std::move(request);
}

}  // namespace detail
}  // namespace bp
