/*
 * Queues destroy requests and carries them out when Flush runs: due delayed objects join the
 * object queue, then single components go, then whole object trees. Both paths meet in Retire,
 * which ends a component's life just once; its memory goes later, through the owner's list or the
 * scene's Release. Callbacks may queue more work during a flush, so the queues are emptied in
 * rounds until nothing is left.
 */
#include "platform/engine/Destroy.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace bp {
namespace {

// Children before parents, so that a parent's OnDestroy still sees a consistent tree above.
void PostOrder(GameObject& object, std::vector<GameObject*>& out) {
  for (Transform* child : object.GetTransform().Children()) PostOrder(child->Object(), out);
  out.push_back(&object);
}

}  // namespace

void Destroy(GameObject& object, float delay) {
  Engine::Get().Destroyer().Add(object, delay);
}
void Destroy(Component& component) {
  Engine::Get().Destroyer().Add(component);
}

void DestroyQueue::Add(GameObject& object, float delay) {
  // A delayed object is not marked yet; that happens when Flush finds it due and adds it again
  // with no delay.
  if (delay > 0.0f) {
    delayed_.push_back({&object, Time::Now() + delay});
    return;
  }
  object.destroyRequested_ = true;
  objects_.emplace_back(&object);
}

void DestroyQueue::Add(Component& component) {
  components_.emplace_back(&component);
}

void DestroyQueue::Flush() {
  const double now = Time::Now();
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->dueAt <= now) {
      if (GameObject* object = it->object.Get()) Add(*object, 0.0f);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  while (!objects_.empty() || !components_.empty()) {
    // Taken out first, so that a request made by OnDestroy lands in the emptied member list and
    // waits for the next round.
    std::vector<Ref<Component>> components = std::move(components_);
    components_.clear();
    for (const Ref<Component>& ref : components) {
      // A component asked for twice is erased the first time, so its second handle reads empty.
      if (Component* component = ref.Get()) {
        TearDownComponent(*component);
        auto& owned = component->Owner().components_;
        std::erase_if(owned, [component](const auto& c) { return c.get() == component; });
      }
    }
    std::vector<GameObject*> roots;
    for (const Ref<GameObject>& ref : std::exchange(objects_, {})) {
      if (GameObject* object = ref.Get()) roots.push_back(object);
    }
    TearDown(std::move(roots));
  }
}

void DestroyQueue::DestroyScene(Scene& scene) {
  std::vector<GameObject*> roots = scene.RootObjects();
  // Every root is marked before the first callback of the teardown runs.
  for (GameObject* root : roots) root->destroyRequested_ = true;
  TearDown(std::move(roots));
}

void DestroyQueue::TearDownComponent(Component& component) {
  if (!Retire(component)) return;
  Engine::Get().Components().Removed(component);
}

bool DestroyQueue::Retire(Component& component) {
  if (component.destroying_) return false;
  if (component.created_) ComponentRegistry::SetComponentEnabled(component, false);
  // Set before OnDestroy, so that a nested teardown of the same component stops at the check
  // above.
  component.destroying_ = true;
  Engine::Get().Lookups().Removed(component);
  if (component.created_) component.OnDestroy();
  component.StopAllRoutines();
  Engine::Get().Components().Leaving(component);
  return true;
}

void DestroyQueue::TearDown(std::vector<GameObject*> roots) {
  // A root inside another root's subtree is handled with that subtree.
  std::erase_if(roots, [&](GameObject* o) {
    return std::any_of(roots.begin(), roots.end(), [o](GameObject* other) {
      return other != o && o->GetTransform().IsChildOf(other->GetTransform());
    });
  });
  // Drop repeats but keep the order of the requests: teardown order must not depend on
  // addresses.
  std::vector<GameObject*> unique;
  // Requests A, B, A become A, B.
  for (GameObject* root : roots) {
    if (std::find(unique.begin(), unique.end(), root) == unique.end()) unique.push_back(root);
  }
  roots = std::move(unique);
  for (GameObject* root : roots) {
    std::vector<GameObject*> doomed;
    PostOrder(*root, doomed);
    for (GameObject* object : doomed) {
      object->destroyRequested_ = true;
      for (const auto& component : object->Components()) Retire(*component);
    }
    // The call list holds plain pointers, so it is swept before the objects go to Release.
    Engine::Get().Components().SweepLeft();
    root->GetTransform().DetachFromParent();
    root->GetScene().Release(doomed);
  }
}

}  // namespace bp
