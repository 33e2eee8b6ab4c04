#pragma once
// Keeps the created components in call order (execution order, then creation order) and
// calls their per-frame hooks. Components created during a pass join from the next pass;
// the list is never changed while it is walked. A component whose type leaves a hook to
// the base class is called for it once (the base hook reports it), then left out.

#include <array>
#include <cstdint>
#include <vector>

namespace bp {

class Component;
class GameObject;

// The hooks called on every component every frame (or fixed step).
enum class FrameHook : std::uint8_t { FixedStep, Frame, LateFrame };
inline constexpr int kFrameHookCount = 3;

class ComponentRegistry {
 public:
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
  // A subtree's teardown: each component leaves the waiting lists as it goes, and one
  // sweep then drops them all from the call list (one erase each was quadratic).
  void Leaving(Component& component);
  void SweepLeft();

  void RunStarts();
  void Dispatch(FrameHook hook);
  // The component's type does not override the hook: later passes leave it out.
  void HookUnused(Component& component, FrameHook hook);
  std::size_t Count() const { return components_.size(); }

  static void SetComponentEnabled(Component& component, bool enabled);

 private:
  static bool CallsBefore(const Component* a, const Component* b);
  void Create(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  const std::vector<Component*>& PassOf(FrameHook hook);

  int buildDepth_ = 0;
  std::uint64_t nextSequence_ = 1;
  std::vector<Component*> pendingCreate_;
  std::vector<Component*> pendingStart_;
  std::uint64_t startsCheckedAt_ = 0;   // the lookup generation of the last look at them
  std::vector<Component*> components_;  // created, in call order
  std::vector<Component*> left_;        // torn down, still in `components_` until swept
  // Per hook, the created components that may override it, rebuilt between passes.
  struct Pass {
    std::vector<Component*> members;
    bool dirty = true;
    // Most members sleep (inactive screens and props, disabled or not started yet): the
    // awake ones and their places in `members`, kept while nothing can have woken one.
    std::vector<Component*> awake;
    std::vector<std::size_t> awakeAt;
    std::uint64_t awakeSince = 0;  // AwakeVersion() when they were picked
    bool awakeKept = false;
  };
  // Moves with everything that wakes or sends to sleep a component: activation, enabling,
  // destruction (the lookup generation), creation and starts.
  std::uint64_t AwakeVersion() const;
  const Pass& AwakeOf(FrameHook hook);
  std::array<Pass, kFrameHookCount> passes_;
  std::uint64_t changes_ = 0;  // creations and starts
  void PassesChanged();
};

}  // namespace bp
