#pragma once
// Finding components by type among the loaded scenes, in load order (the persistent scene
// last), objects in creation order. Components being destroyed are skipped; inactive
// objects only when asked.

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace bp {

template <typename T>
T* FindFirst(bool includeInactive = false) {
  for (Scene* scene : Engine::Get().Scenes().LoadedScenes()) {
    for (const auto& object : scene->Objects()) {
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> found;
  for (Scene* scene : Engine::Get().Scenes().LoadedScenes()) {
    for (const auto& object : scene->Objects()) {
      if (!includeInactive && !object->ActiveInHierarchy()) continue;
      for (T* c : object->GetComponents<T>()) found.push_back(c);
    }
  }
  return found;
}

// The first active object with the tag, or null.
GameObject* FindWithTag(std::string_view tag);
// The first active object with the name, or null.
GameObject* FindObject(std::string_view name);

}  // namespace bp
