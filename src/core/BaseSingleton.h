#pragma once
// The base of the application-wide services that are data assets (analytics wrapper,
// service core, scene-argument holder). They get the engine's per-frame and application
// callbacks, and run their timed routines, through the one persistent SingletonUpdater.
//
// Registration: BaseSingleton's own enable hook appends the asset to AllSingletons. A
// deriving class that overrides OnEnable without calling the base is not registered, and
// GetOrCreate then makes a fresh instance of it instead of using the loaded one.

#include <typeinfo>
#include <vector>

#include "core/PreloadedAsset.h"
#include "core/TypeName.h"
#include "platform/engine/Routine.h"

namespace Orbelin::Common::Singleton {

class SingletonUpdater;

class BaseSingleton : public PreloadedAsset {
 public:
  // Every registered asset, in the order of enabling.
  static std::vector<bp::Ref<BaseSingleton>>& AllSingletons();
  static SingletonUpdater& Updater();

  // Calls CreateInstance on every registered asset, in list order; a start-up call.
  static void InitializeSingletons();
  // The registered asset whose exact type is T, or a new one; initialised and named T.
  template <typename T>
  static T& GetOrCreate();

  void OnEnable() override;

  virtual void CreateInstance() = 0;
  // Subscribes the hooks below to the updater's events. Not guarded: each call adds one
  // more handler per event.
  virtual void Initialize();

  // Hooks, raised by the updater.
  virtual void Deinitialize() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnFocusChange() {}
  virtual void OnPauseChange() {}
  virtual void OnQuit() {}
  virtual void OnDebugDraw() {}
  virtual void OnAfterRender() {}
  virtual void OnBeforeCull() {}
  virtual void OnBeforeRender() {}

  // Timed routines run on the updater, so they survive scene loads. StopAllRoutines stops
  // every routine of the updater, those of other singletons included.
  bp::RoutineHandle StartRoutine(bp::Routine routine);
  void StopRoutine(bp::RoutineHandle& handle);
  void StopAllRoutines();

 private:
  // The registered asset of exactly this type, or null.
  static BaseSingleton* FindRegistered(const std::type_info& type);
};

template <typename T>
T& BaseSingleton::GetOrCreate() {
  T* asset = static_cast<T*>(FindRegistered(typeid(T)));
  if (!asset) asset = &Load(std::make_unique<T>());
  asset->Initialize();
  asset->SetName(Core::Utils::SimpleTypeName<T>());
  return *asset;
}

}  // namespace Orbelin::Common::Singleton
