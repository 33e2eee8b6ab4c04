#pragma once
// Timed routines: C++20 coroutines that the engine resumes at fixed moments of the frame.
//
//   Routine Blink(Light& light) {
//     while (true) { light.Toggle(); co_await WaitSeconds(0.5f); }
//   }
//   handle = StartRoutine(Blink(light));
//
// Contract
// - StartRoutine runs the body at once, up to its first co_await.
// - A wait set in one frame resumes in a later frame, never the same one, except
//   WaitEndOfFrame (this frame's end) and WaitFixedStep (the next fixed step).
// - WaitSeconds counts game time (stretched by the time scale, frozen at scale 0);
//   WaitRealSeconds counts the clock's real time. WaitUntil/WaitWhile test their condition
//   once per frame after the frame callbacks.
// - co_await on another Routine runs it as a child to its end; stopping the parent stops
//   the child. co_await WaitFor(handle) waits for an already running routine.
// - A routine ends when its body returns, when its handle's Stop() is called (takes effect
//   at once: it is never resumed again), or when its owning component is destroyed or the
//   owner's object deactivated. An exception escaping the body is logged and ends it.
// - The coroutine frame is destroyed by the scheduler, never while it runs.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace bp {

struct RoutineState;
class RoutineScheduler;

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    RoutineState* state = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Runs this routine as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{std::exchange(handle_, {})}; }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// Stops a running routine; empty or finished handles do nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  void Stop();
  bool IsRunning() const;

 private:
  friend struct WaitFor;
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
enum class WaitKind {
  None,
  GameSeconds,
  RealSeconds,
  NextFrame,
  EndOfFrame,
  FixedStep,
  Condition,
  Routine
};

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0.0;
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> other;
};

void SetWait(Routine::Handle routine, WaitRequest request);

// The common shape of every wait: always suspends and records what it waits for.
template <typename Derived>
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const {
    SetWait(routine, static_cast<const Derived*>(this)->Request());
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds : detail::WaitBase<WaitSeconds> {
  explicit WaitSeconds(double s) : seconds(s) {}
  detail::WaitRequest Request() const { return {detail::WaitKind::GameSeconds, seconds, {}, {}}; }
  double seconds;
};

struct WaitRealSeconds : detail::WaitBase<WaitRealSeconds> {
  explicit WaitRealSeconds(double s) : seconds(s) {}
  detail::WaitRequest Request() const { return {detail::WaitKind::RealSeconds, seconds, {}, {}}; }
  double seconds;
};

struct NextFrame : detail::WaitBase<NextFrame> {
  detail::WaitRequest Request() const { return {detail::WaitKind::NextFrame, 0.0, {}, {}}; }
};

struct WaitEndOfFrame : detail::WaitBase<WaitEndOfFrame> {
  detail::WaitRequest Request() const { return {detail::WaitKind::EndOfFrame, 0.0, {}, {}}; }
};

struct WaitFixedStep : detail::WaitBase<WaitFixedStep> {
  detail::WaitRequest Request() const { return {detail::WaitKind::FixedStep, 0.0, {}, {}}; }
};

struct WaitUntil : detail::WaitBase<WaitUntil> {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  detail::WaitRequest Request() const { return {detail::WaitKind::Condition, 0.0, condition, {}}; }
  std::function<bool()> condition;
};

struct WaitWhile : detail::WaitBase<WaitWhile> {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  detail::WaitRequest Request() const {
    return {detail::WaitKind::Condition, 0.0, [c = condition] { return !c(); }, {}};
  }
  std::function<bool()> condition;
};

struct WaitFor : detail::WaitBase<WaitFor> {
  explicit WaitFor(const RoutineHandle& handle) : other(handle.state_) {}
  detail::WaitRequest Request() const { return {detail::WaitKind::Routine, 0.0, {}, other}; }
  std::weak_ptr<RoutineState> other;
};

}  // namespace bp
