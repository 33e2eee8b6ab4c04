#include "platform/engine/ComponentRegistry.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace bp {

bool ComponentRegistry::CallsBefore(const Component* a, const Component* b) {
  if (a->order_ != b->order_) return a->order_ < b->order_;
  return a->sequence_ < b->sequence_;
}

void ComponentRegistry::Attached(Component& component) {
  component.order_ = component.ExecutionOrder();
  component.sequence_ = nextSequence_++;
  if (buildDepth_ > 0) {
    pendingCreate_.push_back(&component);
  } else if (component.Owner().ActiveInHierarchy()) {
    Create(component);
  }
}

void ComponentRegistry::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<Component*> pending = std::move(pendingCreate_);
  pendingCreate_.clear();
  std::sort(pending.begin(), pending.end(), CallsBefore);
  for (Component* component : pending) {
    if (!component->created_ && !component->destroying_ && component->Owner().ActiveInHierarchy()) {
      Create(*component);
    }
  }
}

void ComponentRegistry::Create(Component& component) {
  component.created_ = true;
  const auto at = std::upper_bound(components_.begin(), components_.end(), &component, CallsBefore);
  components_.insert(at, &component);
  snapshotDirty_ = true;
  pendingStart_.push_back(&component);
  component.OnCreate();
  if (component.enabled_ && component.Owner().ActiveInHierarchy()) Enable(component);
}

void ComponentRegistry::Enable(Component& component) {
  if (component.enableCalled_ || component.destroying_) return;
  component.enableCalled_ = true;
  component.OnEnable();
}

void ComponentRegistry::Disable(Component& component) {
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  component.OnDisable();
}

void ComponentRegistry::SetComponentEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  if (!component.created_ || !component.Owner().ActiveInHierarchy()) return;
  enabled ? Enable(component) : Disable(component);
}

void ComponentRegistry::Activate(GameObject& object) {
  if (buildDepth_ > 0) return;  // the build's end creates them
  std::vector<Component*> own;
  for (const auto& c : object.Components()) own.push_back(c.get());
  for (Component* component : own) {
    if (component->destroying_) continue;
    if (!component->created_) {
      Create(*component);
    } else if (component->enabled_) {
      Enable(*component);
    }
  }
}

void ComponentRegistry::Deactivate(GameObject& object) {
  for (const auto& component : object.Components()) {
    component->StopAllRoutines();
    Disable(*component);
  }
}

void ComponentRegistry::Removed(Component& component) {
  std::erase(pendingCreate_, &component);
  std::erase(pendingStart_, &component);
  const auto range =
      std::equal_range(components_.begin(), components_.end(), &component, CallsBefore);
  components_.erase(std::remove(range.first, range.second, &component), range.second);
  snapshotDirty_ = true;
}

void ComponentRegistry::RunStarts() {
  if (pendingStart_.empty()) return;
  std::vector<Component*> pending = std::move(pendingStart_);
  pendingStart_.clear();
  std::sort(pending.begin(), pending.end(), CallsBefore);
  for (Component* component : pending) {
    if (component->started_) continue;
    if (!component->IsActiveAndEnabled()) {
      pendingStart_.push_back(component);  // starts when it is first enabled
      continue;
    }
    component->started_ = true;
    component->OnStart();
  }
}

const std::vector<Component*>& ComponentRegistry::Snapshot() {
  if (snapshotDirty_) {
    snapshot_ = components_;
    snapshotDirty_ = false;
  }
  return snapshot_;
}

void ComponentRegistry::Dispatch(Hook hook) {
  // Callbacks may create components (they only mark the list dirty) but never free one
  // during a pass (destruction waits for the frame's end), so the snapshot stays valid.
  const std::vector<Component*>& pass = Snapshot();
  for (Component* component : pass) {
    if (!component->started_ || !component->IsActiveAndEnabled()) continue;
    (component->*hook)();
  }
}

}  // namespace bp
