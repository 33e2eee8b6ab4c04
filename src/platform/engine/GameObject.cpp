/*
 * Keeps an object's active state, layer, tag and components, and tells the registry and the lookup
 * index what changes. A change through SetActive takes two passes: RefreshActiveInHierarchy
 * updates the flags of the subtree without callbacks, then PropagateActivation walks it again to
 * run them.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace bp {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  tag_ = std::move(tag);
  Engine::Get().Lookups().Touch();
}

void GameObject::SetLayer(int layer) {
  BP_ASSERT(layer >= 0 && layer < 32, "layers are 0 to 31");
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* child : transform_.Children()) child->Object().SetLayerRecursively(layer);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.Parent();
  // Reads the parent's stored flag, so refreshing must go from the top down: with the parent off,
  // a child whose activeSelf_ is true still ends up false.
  activeInHierarchy_ = activeSelf_ && (!parent || parent->Object().activeInHierarchy_);
  for (Transform* child : transform_.Children()) child->Object().RefreshActiveInHierarchy();
}

bool GameObject::IsRemoved(const Component& component) {
  return component.destroying_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Set before registering, because the registry reads the owner at once and may run OnCreate
  // before it returns.
  component->owner_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  Engine::Get().Components().Attached(attached);
  Engine::Get().Lookups().Attached(attached);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  // The whole subtree first, so that callbacks below see every object's new state.
  RefreshActiveInHierarchy();
  PropagateActivation(wasActive);
}

void GameObject::OnParentChanged() {
  Engine::Get().Lookups().Touch();
  RefreshActiveInHierarchy();
  if (transform_.Parent() && &transform_.Parent()->Object().GetScene() != scene_) {
    scene_->MoveObjectTo(*this, transform_.Parent()->Object().GetScene());
  }
}

void GameObject::PropagateActivation(bool wasActive) {
  const bool isActive = ActiveInHierarchy();
  // Under an inactive parent, SetActive changes activeSelf_ but not the effective state, so no
  // callbacks run.
  if (wasActive == isActive) return;
  Engine::Get().Lookups().Touch();
  // Parents are told before their children, in both directions.
  isActive ? ActivateComponents() : DeactivateComponents();
  // The list is copied, since callbacks may reparent children. A child with activeSelf_ false was
  // inactive before and still is, so its subtree is skipped.
  for (Transform* child : std::vector<Transform*>(transform_.Children())) {
    GameObject& object = child->Object();
    if (object.activeSelf_) object.PropagateActivation(wasActive);
  }
}

void GameObject::ActivateComponents() {
  Engine::Get().Components().Activate(*this);
}
void GameObject::DeactivateComponents() {
  Engine::Get().Components().Deactivate(*this);
}

}  // namespace bp
