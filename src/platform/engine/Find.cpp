/*
 * Searches by tag or name, walking the loaded scenes and their objects in order on every call, and
 * returns the first active match that is not being destroyed, or null.
 */
#include "platform/engine/Find.h"

namespace bp {
namespace {

template <typename Match>
GameObject* FindActive(Match match) {
  for (Scene* scene : Engine::Get().Scenes().LoadedScenes()) {
    for (const auto& object : scene->Objects()) {
      if (object->ActiveInHierarchy() && !object->IsBeingDestroyed() && match(*object))
        return object.get();
    }
  }
  return nullptr;
}

}  // namespace

GameObject* FindWithTag(std::string_view tag) {
  return FindActive([tag](const GameObject& o) { return o.CompareTag(tag); });
}

GameObject* FindObject(std::string_view name) {
  return FindActive([name](const GameObject& o) { return o.Name() == name; });
}

}  // namespace bp
