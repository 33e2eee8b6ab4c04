/*
 * Keeps the list of enabled singleton assets and connects each one to the shared updater. OnEnable
 * adds an asset to the list, which InitializeSingletons walks at start-up and FindRegistered
 * searches for GetOrCreate. Initialize then subscribes the asset's hooks to the updater's events,
 * and the routine methods forward to that same updater.
 */
#include "core/BaseSingleton.h"

#include "core/SingletonUpdater.h"

namespace Orbelin::Common::Singleton {

// A function-local static is built on the first call, so an asset can register however early it is
// enabled.
std::vector<bp::Ref<BaseSingleton>>& BaseSingleton::AllSingletons() {
  static std::vector<bp::Ref<BaseSingleton>> singletons;
  return singletons;
}

SingletonUpdater& BaseSingleton::Updater() {
  return SingletonUpdater::Updater();
}

void BaseSingleton::InitializeSingletons() {
  // A copy: creating an instance may register more assets.
  const auto registered = AllSingletons();
  for (const auto& asset : registered) {
    if (BaseSingleton* live = asset.Get()) live->CreateInstance();
  }
}

// typeid of the dereferenced pointer gives the dynamic type, so an asset of a class derived from
// the requested one does not match. GetOrCreate relies on this for its static_cast. With several
// matches, the one enabled first wins.
BaseSingleton* BaseSingleton::FindRegistered(const std::type_info& type) {
  for (const auto& asset : AllSingletons()) {
    BaseSingleton* live = asset.Get();
    if (live && typeid(*live) == type) return live;
  }
  return nullptr;
}

void BaseSingleton::OnEnable() {
  AllSingletons().emplace_back(this);
}

void BaseSingleton::Initialize() {
  ExecutorBehavior& updater = Updater();
  // Each handler checks the asset is still alive: the updater may outlive it.
  const auto subscribe = [self = bp::Ref<BaseSingleton>(this)](bp::Event<>& event,
                                                               void (BaseSingleton::*hook)()) {
    event.AddListener([self, hook] {
      // The hook is a pointer to a virtual member, so the call reaches the deriving class's
      // override.
      if (BaseSingleton* live = self.Get()) (live->*hook)();
    });
  };
  subscribe(updater.DestroyEvent, &BaseSingleton::Deinitialize);
  subscribe(updater.FixedUpdateEvent, &BaseSingleton::OnFixedStep);
  subscribe(updater.UpdateEvent, &BaseSingleton::OnFrame);
  subscribe(updater.LateUpdateEvent, &BaseSingleton::OnLateFrame);
  subscribe(updater.ApplicationFocusEvent, &BaseSingleton::OnFocusChange);
  subscribe(updater.ApplicationPauseEvent, &BaseSingleton::OnPauseChange);
  subscribe(updater.ApplicationQuitEvent, &BaseSingleton::OnQuit);
  subscribe(updater.DrawGizmosEvent, &BaseSingleton::OnDebugDraw);
  subscribe(updater.PostRenderEvent, &BaseSingleton::OnAfterRender);
  subscribe(updater.PreCullEvent, &BaseSingleton::OnBeforeCull);
  subscribe(updater.PreRenderEvent, &BaseSingleton::OnBeforeRender);
}

bp::RoutineHandle BaseSingleton::StartRoutine(bp::Routine routine) {
  return Updater().StartRoutine(std::move(routine));
}

void BaseSingleton::StopRoutine(bp::RoutineHandle& handle) {
  Updater().StopRoutine(handle);
}

void BaseSingleton::StopAllRoutines() {
  Updater().StopAllRoutines();
}

}  // namespace Orbelin::Common::Singleton
