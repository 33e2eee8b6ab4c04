/*
 * Connects a component to the engine services that drive it. The base frame hooks report
 * themselves as unused, and enabling goes through the registry. Invoke and InvokeRepeating wrap an
 * action in a coroutine for StartRoutine, which keeps its handle so that StopAllRoutines, also run
 * by the destructor, can end it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace bp {
namespace {

// The action is taken by value: it must live in the coroutine across the wait, after the caller
// has returned.
Routine InvokeAfter(std::function<void()> action, float seconds, bool realTime) {
  if (realTime) {
    co_await WaitRealSeconds(seconds);
  } else {
    co_await WaitSeconds(seconds);
  }
  action();
}

Routine InvokeEvery(std::function<void()> action, float delay, float interval) {
  // Delay 2 and interval 5 give calls at about 2, 7 and 12 seconds, until the routine is stopped.
  co_await WaitSeconds(delay);
  while (true) {
    action();
    co_await WaitSeconds(interval);
  }
}

}  // namespace

void Component::OnFixedStep() {
  Engine::Get().Components().HookUnused(*this, FrameHook::FixedStep);
}
void Component::OnFrame() {
  Engine::Get().Components().HookUnused(*this, FrameHook::Frame);
}
void Component::OnLateFrame() {
  Engine::Get().Components().HookUnused(*this, FrameHook::LateFrame);
}

Component::~Component() {
  StopAllRoutines();
}

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
  ComponentRegistry::SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && created_ && !destroying_ && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Dropping finished handles here keeps the list from growing with every start.
  std::erase_if(routines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
  // A disabled component may still start routines; an inactive object yields an empty handle.
  if (!owner_->ActiveInHierarchy() || destroying_) {
    Log::Warning("Routine not started: {} is inactive", owner_->Name());
    return {};
  }
  RoutineHandle handle = Engine::Get().Routines().Start(std::move(routine), this);
  routines_.push_back(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& handle : routines_) handle.Stop();
  routines_.clear();
}

RoutineHandle Component::Invoke(std::function<void()> action, float seconds, bool realTime) {
  return StartRoutine(InvokeAfter(std::move(action), seconds, realTime));
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float delay,
                                         float interval) {
  return StartRoutine(InvokeEvery(std::move(action), delay, interval));
}

}  // namespace bp
