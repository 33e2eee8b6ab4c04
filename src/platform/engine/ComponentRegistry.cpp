#include "platform/engine/ComponentRegistry.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace bp {

bool ComponentRegistry::CallsBefore(const Component* a, const Component* b) {
  if (a->order_ != b->order_) return a->order_ < b->order_;
  return a->sequence_ < b->sequence_;
}

void ComponentRegistry::Attached(Component& component) {
  // The order is copied once, because components_ and its binary searches rely on sort keys that
  // do not change while a component is listed.
  component.order_ = component.ExecutionOrder();
  component.sequence_ = nextSequence_++;
  if (buildDepth_ > 0) {
    pendingCreate_.push_back(&component);
  } else if (component.Owner().ActiveInHierarchy()) {
    Create(component);
  }
}

void ComponentRegistry::EndBuild() {
  // With two builds open, the first call lowers the depth to 1 and returns, and the second
  // creates. The queue is moved out so that an OnCreate can open a build of its own.
  if (--buildDepth_ > 0) return;
  std::vector<Component*> pending = std::move(pendingCreate_);
  pendingCreate_.clear();
  std::sort(pending.begin(), pending.end(), CallsBefore);
  for (Component* component : pending) {
    // An earlier OnCreate in this loop may have changed this component's state, so it is read
    // again here. Components on inactive objects are left for Activate to create.
    if (!component->created_ && !component->destroying_ && component->Owner().ActiveInHierarchy()) {
      Create(*component);
    }
  }
}

void ComponentRegistry::Create(Component& component) {
  // Set before OnCreate, so that a callback which reactivates the object cannot create the
  // component twice.
  component.created_ = true;
  // With orders 0, 0, 10 and sequences 1, 4, 2 in the list, a new component of order 0 and
  // sequence 5 goes third, ahead of order 10.
  const auto at = std::upper_bound(components_.begin(), components_.end(), &component, CallsBefore);
  components_.insert(at, &component);
  PassesChanged();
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
  Engine::Get().Lookups().Touch();
  if (!component.created_ || !component.Owner().ActiveInHierarchy()) return;
  enabled ? Enable(component) : Disable(component);
}

void ComponentRegistry::Activate(GameObject& object) {
  if (buildDepth_ > 0) return;  // the build's end creates them
  // The pointers are copied, since OnCreate or OnEnable may attach components and regrow the
  // object's own list.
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
  Leaving(component);
  SweepLeft();
}

void ComponentRegistry::Leaving(Component& component) {
  BP_ASSERT(component.destroying_, "only a component in teardown leaves");
  std::erase(pendingCreate_, &component);
  std::erase(pendingStart_, &component);
  left_.push_back(&component);
}

void ComponentRegistry::SweepLeft() {
  if (left_.empty()) return;
  // A few leave by binary search; many in one walk over the list.
  constexpr std::size_t kOneByOne = 16;
  if (left_.size() <= kOneByOne) {
    for (Component* component : left_) {
      const auto range =
          std::equal_range(components_.begin(), components_.end(), component, CallsBefore);
      components_.erase(std::remove(range.first, range.second, component), range.second);
    }
  } else {
    std::erase_if(components_, [](const Component* c) { return c->destroying_; });
  }
  left_.clear();
  PassesChanged();
}

void ComponentRegistry::RunStarts() {
  if (pendingStart_.empty()) return;
  // Those still waiting are disabled or inactive: only a change of activity, enabling or
  // parent can let one start, and each of those moves the generation.
  const std::uint64_t generation = Engine::Get().Lookups().Generation();
  if (generation == startsCheckedAt_) return;
  startsCheckedAt_ = generation;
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
    ++changes_;
    component->OnStart();
  }
}

void ComponentRegistry::PassesChanged() {
  ++changes_;
  for (Pass& pass : passes_) pass.dirty = true;
}

void ComponentRegistry::HookUnused(Component& component, FrameHook hook) {
  component.unusedHooks_ |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
  passes_[static_cast<std::size_t>(hook)].dirty = true;
}

const std::vector<Component*>& ComponentRegistry::PassOf(FrameHook hook) {
  Pass& pass = passes_[static_cast<std::size_t>(hook)];
  if (pass.dirty) {
    pass.members.clear();
    for (Component* component : components_) {
      if (!component->LeavesHook(hook)) pass.members.push_back(component);
    }
    pass.dirty = false;
    pass.awakeKept = false;
  }
  return pass.members;
}

std::uint64_t ComponentRegistry::AwakeVersion() const {
  // Generations are unique across engines and grow: their sum with the count of changes
  // moves whenever either does.
  return Engine::Get().Lookups().Generation() + changes_;
}

const ComponentRegistry::Pass& ComponentRegistry::AwakeOf(FrameHook hook) {
  const std::vector<Component*>& members = PassOf(hook);
  Pass& pass = passes_[static_cast<std::size_t>(hook)];
  if (pass.awakeKept && pass.awakeSince == AwakeVersion()) return pass;
  pass.awake.clear();
  pass.awakeAt.clear();
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (!members[i]->started_ || !members[i]->IsActiveAndEnabled()) continue;
    pass.awake.push_back(members[i]);
    pass.awakeAt.push_back(i);
  }
  pass.awakeSince = AwakeVersion();
  pass.awakeKept = true;
  return pass;
}

void ComponentRegistry::Dispatch(FrameHook hook) {
  // Callbacks may create components or report unused hooks (both only mark the pass
  // dirty) but never free one during a pass (destruction waits for the frame's end), so
  // the pass stays valid.
  using Call = void (Component::*)();
  static constexpr std::array<Call, kFrameHookCount> kCalls = {
      &Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
  const auto call = kCalls[static_cast<std::size_t>(hook)];
  const auto callIfAwake = [call](Component* component) {
    if (component->started_ && component->IsActiveAndEnabled()) (component->*call)();
  };
  const Pass& pass = AwakeOf(hook);
  for (std::size_t i = 0; i < pass.awake.size(); ++i) {
    callIfAwake(pass.awake[i]);
    if (pass.awakeSince == AwakeVersion()) continue;
    // A callback may have woken a member further on: the rest of the pass looks at each
    // member, as if none had been left out.
    for (std::size_t m = pass.awakeAt[i] + 1; m < pass.members.size(); ++m)
      callIfAwake(pass.members[m]);
    return;
  }
}

}  // namespace bp
