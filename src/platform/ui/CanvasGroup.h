#pragma once
// CanvasGroup: one opacity and two switches for a whole subtree. Nested groups multiply
// their alpha and AND their flags, unless a group ignores its parents. A group that
// does not block touches, or whose combined alpha is 0, lets taps through to whatever
// lies below; a group that is not interactable keeps its widgets from reacting.

#include "platform/engine/AncestorCache.h"
#include "platform/engine/Component.h"

namespace bp::ui {

// The combined state of the groups above an element.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1; NaN keeps the old value
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks);
  bool IgnoreParentGroups() const { return ignoreParents_; }
  void SetIgnoreParentGroups(bool ignore);

  // `above` combined with this group.
  GroupState Combine(const GroupState& above) const;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParents_ = false;
};

// The groups over `object` (itself included), combined.
GroupState GroupStateOf(const GameObject& object);
// The same, with the groups kept in `groups` while nothing above the object changes.
GroupState GroupStateOf(const GameObject& object, AncestorCache<CanvasGroup>& groups);

}  // namespace bp::ui
