#pragma once
// Singleton<T>: an application-wide data-asset service, found among the loaded assets or
// created on first use, alive for the whole run. T is the deriving class itself.
//
// First creation is locked, with the test made before and after taking the lock. Like
// every engine object the instance is used on the main thread; the lock keeps a first
// request from another thread from creating a second one.

#include <mutex>

#include "core/BaseSingleton.h"
#include "platform/engine/Log.h"

namespace Orbelin::Common::Singleton {

template <typename T>
class Singleton : public BaseSingleton {
 public:
  // Never fails to return an instance; creates it on first use.
  static T& Instance() { return Acquire(); }

  void CreateInstance() override { Acquire(); }

 private:
  static T& Acquire() {
    if (T* live = _instanceRef.Get()) return *live;
    std::scoped_lock lock(_padLock);
    if (T* live = _instanceRef.Get()) return *live;
    T& created = BaseSingleton::GetOrCreate<T>();
    _instanceRef = &created;
    bp::Log::Info("Singleton:{} initialized.", Core::Utils::SimpleTypeName<T>());
    return created;
  }

  static inline bp::Ref<T> _instanceRef;
  static inline std::mutex _padLock;
};

}  // namespace Orbelin::Common::Singleton
