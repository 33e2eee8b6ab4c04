#pragma once
// The cached lookup through which components reach scene services they hold no reference
// to. A found service stays cached until the next scene load, so a service of the round
// scene is looked up afresh after each reload.

#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Find.h"
#include "platform/rx/Subscription.h"

namespace Core::Utils {

// Raised by GetDependency when asked to insist on a service that is not there.
class DependencyNotFound : public std::runtime_error {
 public:
  explicit DependencyNotFound(const std::string& typeName)
      : std::runtime_error("Cannot find dependency:" + typeName) {}
};

class ComponentExtensions {
 public:
  // The first live T of the loaded scenes, cached. When there is none: DependencyNotFound
  // with throwIfNotExist, else null (and nothing is cached).
  template <typename T>
  static T* GetDependency(bool throwIfNotExist) {
    std::scoped_lock lock(CacheLock());
    if (auto* cached = Cached(typeid(T))) return static_cast<T*>(cached);
    T* found = bp::FindFirst<T>();
    if (!found) {
      if (throwIfNotExist) throw DependencyNotFound(SimpleTypeName<T>());
      return nullptr;
    }
    Store(typeid(T), found);
    return found;
  }

 private:
  struct CacheEntry {
    bp::Ref<bp::Component> component;
    // Drops the entry at the next scene load.
    bp::rx::Subscription untilSceneLoad;
  };

  static std::mutex& CacheLock();
  // The cached live component; a destroyed one is dropped and reads as not cached.
  static bp::Component* Cached(std::type_index type);
  static void Store(std::type_index type, bp::Component* component);

  static std::unordered_map<std::type_index, CacheEntry> _dependencyCache;
};

}  // namespace Core::Utils
