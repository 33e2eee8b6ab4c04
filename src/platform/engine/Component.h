#pragma once
// Components are the game's code: each lives on one GameObject and the engine calls it.
//
// Lifecycle contract
// - OnCreate: once, when the component first exists on an active object. Components added
//   while a scene or template is being built are created together when the build ends, in
//   execution order (ExecutionOrder(), lower first), then in the order they were added;
//   so every OnCreate of a scene load runs before any OnStart. On an inactive object,
//   OnCreate waits until the object is first activated.
// - OnEnable right after OnCreate (when enabled), and whenever the component or its object
//   becomes enabled/active again; OnDisable when either stops being so.
// - OnStart: once, before the component's first fixed step or frame, if it is enabled and
//   its object active by then.
// - Per frame, in execution order then creation order: OnFixedStep (zero or more times),
//   OnFrame, OnLateFrame. Only active and enabled components are called. A component
//   created during a pass is not called in that pass.
// - Destroy takes effect at the end of the frame: OnDisable (if it was enabled), then
//   OnDestroy; children before their parents. Until then the object still runs.
// - Timed routines started by a component stop when it is destroyed or its object is
//   deactivated (disabling only the component does not stop them).
// - Contacts: trigger and collision enter/exit, dispatched after each physics step.

#include <functional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // Destroy has reached it: lookups no longer see it.
  bool IsBeingDestroyed() const { return destroying_; }
  // Increases with every component attached; orders an object's components.
  std::uint64_t AttachSequence() const { return sequence_; }

  // Lower runs earlier. Constant per type.
  virtual int ExecutionOrder() const { return 0; }

  // Shortcuts to the owner's components.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Timed routines owned by this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
  void StopAllRoutines();
  // Calls `action` after `seconds` of game time (real time when `realTime`).
  RoutineHandle Invoke(std::function<void()> action, float seconds, bool realTime = false);
  // Calls `action` after `delay`, then every `interval` seconds of game time.
  RoutineHandle InvokeRepeating(std::function<void()> action, float delay, float interval);

  // Lifecycle hooks; see the contract above.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // A type that does not override one of these is not called for it again; an override
  // must not call these base versions.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class ComponentRegistry;
  friend class DestroyQueue;

  bool LeavesHook(FrameHook hook) const {
    return (unusedHooks_ >> static_cast<unsigned>(hook)) & 1u;
  }

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroying_ = false;
  std::uint8_t unusedHooks_ = 0;  // bit per FrameHook the type leaves to this class
  int order_ = 0;
  std::uint64_t sequence_ = 0;
  std::vector<RoutineHandle> routines_;
};

}  // namespace bp

#include "platform/engine/GameObject.h"

namespace bp {

template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace bp
