#pragma once
// Keeps the created components in call order (execution order, then creation order) and
// calls their per-frame hooks. Components created during a pass join from the next pass;
// the list is never changed while it is walked.

#include <cstdint>
#include <vector>

namespace bp {

class Component;
class GameObject;

class ComponentRegistry {
 public:
  using Hook = void (Component::*)();

  // While a build is open, new components wait; closing the last build creates them all
  // in call order.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // A component was attached to an object.
  void Attached(Component& component);
  // Runs OnCreate/OnEnable for the components of an object that just became active.
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void Removed(Component& component);

  void RunStarts();
  void Dispatch(Hook hook);
  std::size_t Count() const { return components_.size(); }

  static void SetComponentEnabled(Component& component, bool enabled);

 private:
  static bool CallsBefore(const Component* a, const Component* b);
  void Create(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  const std::vector<Component*>& Snapshot();

  int buildDepth_ = 0;
  std::uint64_t nextSequence_ = 1;
  std::vector<Component*> pendingCreate_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> components_;  // created, in call order
  std::vector<Component*> snapshot_;
  bool snapshotDirty_ = true;
};

}  // namespace bp
