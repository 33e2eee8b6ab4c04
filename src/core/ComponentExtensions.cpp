/*
 * Holds the cache behind GetDependency, one entry per service type. Cached and Store do not lock:
 * GetDependency already holds CacheLock when it calls them, and the mutex is not recursive.
 */
#include "core/ComponentExtensions.h"

#include "core/EngineEvents.h"

namespace Core::Utils {

std::unordered_map<std::type_index, ComponentExtensions::CacheEntry>
    ComponentExtensions::_dependencyCache;

std::mutex& ComponentExtensions::CacheLock() {
  static std::mutex lock;
  return lock;
}

bp::Component* ComponentExtensions::Cached(std::type_index type) {
  auto it = _dependencyCache.find(type);
  if (it == _dependencyCache.end()) return nullptr;
  if (bp::Component* live = it->second.component.Get()) return live;
  _dependencyCache.erase(it);
  return nullptr;
}

void ComponentExtensions::Store(std::type_index type, bp::Component* component) {
  // This handler runs later, outside GetDependency, so it takes the lock itself.
  auto drop = Core::Rx::EngineEvents::SceneLoadedObservable().Subscribe([type](const auto&) {
    std::scoped_lock lock(CacheLock());
    _dependencyCache.erase(type);
  });
  _dependencyCache.insert_or_assign(type, CacheEntry{component, std::move(drop)});
}

}  // namespace Core::Utils
