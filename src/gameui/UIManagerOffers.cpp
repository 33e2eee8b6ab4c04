// The UI manager's part in the rewarded offers: the panels pop in, their give-up buttons
// come late (real time, so a slowed game does not hold them back), and the no-ammunition
// popup starts its countdown as it shows.

#include "core/Provided.h"
#include "gameui/InfiniteAmmoCountdown.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"

using Group = UIGroupController::Group;

namespace {

constexpr float kPopFromScale = 0.7f;
constexpr float kPopSeconds = 0.35f;

// Grows `object` to its size from a little smaller, overshooting slightly, on real time.
void PopIn(bp::GameObject& object) {
  object.GetTransform().SetLocalScale(bp::Vec3(kPopFromScale));
  bp::tween::ScaleTo(bp::tween::Tweens(), &object, 1.0f, kPopSeconds)
      .SetEase(bp::tween::Ease::OutBack)
      .SetUnscaledTime();
}

}  // namespace

void UIManager::ActivateContinuePanelDieButtonAfterSeconds(float secs) {
  StartRoutine(ShowAfterRealSeconds(continuePanelDieButton, secs));
}

void UIManager::ActivateSkipLevelDieButtonAfterSeconds(float secs) {
  StartRoutine(ShowAfterRealSeconds(skipLevelPanelDieButton, secs));
}

bp::Routine UIManager::ShowAfterRealSeconds(bp::Ref<bp::GameObject> shown, float secs) {
  if (auto* button = shown.Get()) button->SetActive(false);
  co_await bp::WaitRealSeconds(secs);
  if (auto* button = shown.Get()) {
    button->SetActive(true);
    PopIn(*button);
  }
}

void UIManager::EnterOfferGroup(Group group) {
  if (group == Group::NoAmmo) {
    if (auto* countdown = Core::Provided<InfiniteAmmoCountdown>::Get()) countdown->StartCountdown();
    return;
  }
  if (group != Group::ContinuePanel && group != Group::SkipLevelPanel) return;
  const auto found = uiGroupController.uiGroups.find(group);
  auto* canvas = found == uiGroupController.uiGroups.end() ? nullptr : found->second.Get();
  if (!canvas) return;
  const auto& children = canvas->GetTransform().Children();
  if (!children.empty()) PopIn(children.front()->Object());
}
