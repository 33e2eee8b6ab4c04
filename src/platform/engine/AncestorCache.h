#pragma once
// The components of one type on an object and its ancestors, nearest first, kept until the
// engine's lookup generation moves. Everything that can change the answer (attach,
// destroy, enabling, activation, a new parent) moves it, so a question asked every frame,
// such as "which groups are above this widget", costs a comparison instead of a cast on
// every component of every ancestor. Enabled and disabled components alike: callers that
// care ask each one.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace bp {

template <typename T>
class AncestorCache {
 public:
  const std::vector<T*>& Of(const GameObject& object) {
    const std::uint64_t generation = Engine::Get().Lookups().Generation();
    if (!filled_ || generation != generation_ || object.Id() != object_) {
      found_.clear();
      for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (T* component : t->Object().template GetComponents<T>()) found_.push_back(component);
      }
      generation_ = generation;
      object_ = object.Id();
      filled_ = true;
    }
    return found_;
  }

 private:
  std::vector<T*> found_;
  ObjectId object_;
  std::uint64_t generation_ = 0;
  bool filled_ = false;
};

}  // namespace bp
