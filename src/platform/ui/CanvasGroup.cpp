/*
 * Holds a group's settings and folds the groups over an object into one state. GroupStateOf starts
 * from the defaults and passes the running state through each enabled group's Combine, outermost
 * first.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiLayout.h"

namespace bp::ui {

void CanvasGroup::SetAlpha(float alpha) {
  if (IsFinite(alpha)) SetLayoutValue(alpha_, std::clamp(alpha, 0.0f, 1.0f));
}

void CanvasGroup::SetInteractable(bool interactable) {
  SetLayoutValue(interactable_, interactable);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  SetLayoutValue(blocksRaycasts_, blocks);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  SetLayoutValue(ignoreParents_, ignore);
}

GroupState CanvasGroup::Combine(const GroupState& above) const {
  // With alpha 0.5 above and 0.5 here the result is 0.25; when ignoring parents it is 0.5, and
  // flags switched off above are dropped too.
  const GroupState base = ignoreParents_ ? GroupState{} : above;
  return {base.alpha * alpha_, base.interactable && interactable_,
          base.blocksRaycasts && blocksRaycasts_};
}

GroupState GroupStateOf(const GameObject& object) {
  AncestorCache<CanvasGroup> groups;
  return GroupStateOf(object, groups);
}

GroupState GroupStateOf(const GameObject& object, AncestorCache<CanvasGroup>& groups) {
  // Combined from the top down, so that a group ignoring its parents resets the chain.
  const std::vector<CanvasGroup*>& above = groups.Of(object);
  GroupState state;
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    // A disabled group is skipped whole, so its ignore setting does not reset the chain either.
    if ((*it)->Enabled()) state = (*it)->Combine(state);
  }
  return state;
}

}  // namespace bp::ui
