#pragma once
// A named object in a scene: a transform, a tag, a layer, an active flag, and the
// components it owns. Objects are owned by their scene; create them through
// Scene::CreateObject or Instantiate, and remove them with Destroy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace bp {

class Component;
class Scene;

class GameObject final : public Object {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return *scene_; }
  // Orders the objects of a scene as its object list does.
  std::uint64_t PlaceInScene() const { return placeInScene_; }

  bool ActiveSelf() const { return activeSelf_; }
  // Kept up to date on activation and parent changes: every component asks it every frame.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Destroy was asked and will take effect at the end of the frame.
  bool IsBeingDestroyed() const { return destroyRequested_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !IsRemoved(*c)) return typed;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !IsRemoved(*c)) found.push_back(typed);
    }
    return found;
  }

  // Depth first, this object included; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.Children()) {
      if (T* found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
      if (T* found = t->Object().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class ComponentRegistry;
  friend class Component;
  friend class DestroyQueue;

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* c : GetComponents<T>()) found.push_back(c);
    for (Transform* child : transform_.Children()) {
      child->Object().CollectInChildren(found, includeInactive);
    }
  }

  static bool IsRemoved(const Component& component);
  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  void RefreshActiveInHierarchy();
  void PropagateActivation(bool wasActive);
  void ActivateComponents();
  void DeactivateComponents();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  Scene* scene_;
  std::uint64_t placeInScene_ = 0;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace bp
