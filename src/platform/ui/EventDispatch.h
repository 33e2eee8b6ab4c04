#pragma once
// Finding and calling the handlers of an event on an object and up its ancestors.
// Handlers are gathered before any is called, since a handler may add components.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace bp::ui {

template <typename Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
  std::vector<Handler*> handlers;
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
  }
  return handlers;
}

// `from` or its nearest ancestor with a live handler of the kind; null for none.
template <typename Handler>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* object = from; object;) {
    if (!HandlersOn<Handler>(*object).empty()) return object;
    Transform* parent = object->GetTransform().Parent();
    object = parent ? &parent->Object() : nullptr;
  }
  return nullptr;
}

// Calls `call(handler)` on each handler of the object; false when there was none.
template <typename Handler, typename Call>
bool ExecuteOn(GameObject* object, Call&& call) {
  if (!object) return false;
  const std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
  for (Handler* handler : handlers) call(*handler);
  return !handlers.empty();
}

// Bubbles up from `from` to the first object with handlers and calls them; returns it.
template <typename Handler, typename Call>
GameObject* ExecuteUp(GameObject* from, Call&& call) {
  GameObject* target = FindHandler<Handler>(from);
  ExecuteOn<Handler>(target, call);
  return target;
}

}  // namespace bp::ui
