#pragma once
// Finding components by type among the loaded scenes, in load order (the persistent scene
// last), objects in creation order. Components being destroyed are skipped; inactive
// objects only when asked.

#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace bp {

namespace detail {

template <typename T>
T* As(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace detail

template <typename T>
T* FindFirst(bool includeInactive = false) {
  for (Component* component : Engine::Get().Lookups().Of<T>()) {
    if (includeInactive || component->Owner().ActiveInHierarchy()) return detail::As<T>(component);
  }
  return nullptr;
}

template <typename T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> found;
  for (Component* component : Engine::Get().Lookups().Of<T>()) {
    if (includeInactive || component->Owner().ActiveInHierarchy())
      found.push_back(detail::As<T>(component));
  }
  return found;
}

// The first active object with the tag, or null.
GameObject* FindWithTag(std::string_view tag);
// The first active object with the name, or null.
GameObject* FindObject(std::string_view name);

}  // namespace bp
