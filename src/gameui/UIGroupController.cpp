/*
 * One group is active at a time, and SetActiveGroup moves activeGroup from the old canvas to the
 * new while their fades run side by side. FadeCanvasGroup carries each fade and switches
 * interactable on only at its end. OnTap builds on that: its listener asks TakesTaps at the moment
 * of the click, so a button's action runs only on the active, fully shown group.
 */
#include "gameui/UIGroupController.h"

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/AudioManager.h"
#include "gameui/SettingsController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTweens.h"

void FadeCanvasGroup(bp::ui::CanvasGroup& canvas, bool shown, float seconds) {
  auto& tweens = bp::tween::Tweens();
  // A fade still under way is dropped first, or its completion could set interactable to the value
  // of the earlier request.
  tweens.Kill(bp::tween::KeyOf(canvas.Owner()));
  canvas.SetBlocksRaycasts(shown);
  canvas.SetInteractable(false);
  bp::Ref<bp::ui::CanvasGroup> ref(&canvas);
  bp::ui::FadeTo(tweens, ref, shown ? 1.0f : 0.0f, seconds)
      .SetUnscaledTime()
      .OnComplete([ref, shown] {
        // The canvas may be destroyed before the fade ends, so the reference is looked up again
        // here.
        if (auto* live = ref.Get()) live->SetInteractable(shown);
      });
}

float UIGroupController::FadeSeconds() {
  return kFadeSeconds * SettingsController::MotionScale();
}

void UIGroupController::SetActiveGroup(Group group) {
  // An unknown group leaves the current one on screen; None passes without an entry.
  if (group != Group::None && !uiGroups.contains(group)) return;
  if (auto shown = uiGroups.find(activeGroup); shown != uiGroups.end()) {
    if (auto* canvas = shown->second.Get()) FadeCanvasGroup(*canvas, false, FadeSeconds());
  }
  activeGroup = group;
  // Written on each switch, so going from ContinuePanel to Shooting releases the view.
  if (auto* camera = bp::Camera::Main()) camera->holdsLastView = HoldsTheView(group);
  if (group == Group::None) return;
  bp::Log::Info("Activated: {}", ToString(group));
  if (auto* canvas = uiGroups.at(group).Get()) FadeCanvasGroup(*canvas, true, FadeSeconds());
}

bool UIGroupController::HoldsTheView(Group group) {
  // The offers after a death ask over the moment he fell, not over the close-up going on.
  return group == Group::ContinuePanel || group == Group::SkipLevelPanel;
}

bp::ui::CanvasGroup& UIGroupController::GetCanvasGroup(Group group) const {
  const auto entry = uiGroups.find(group);
  // An entry whose canvas reference is empty throws just like a missing one.
  if (entry == uiGroups.end() || !entry->second) {
    throw std::out_of_range(std::string("UI group without a canvas: ") + ToString(group));
  }
  return *entry->second;
}

bool UIGroupController::TakesTaps(Group group) const {
  if (group != activeGroup) return false;
  const auto entry = uiGroups.find(group);
  const auto* canvas = entry == uiGroups.end() ? nullptr : entry->second.Get();
  return canvas && canvas->Interactable() && canvas->Alpha() >= 1.0f;
}

void UIGroupController::OnTap(Group group, bp::ui::Button& button, std::function<void()> action) {
  // Two pointers lifting in one frame deliver two clicks; the second must not pay twice.
  auto lastFrame = std::make_shared<std::int64_t>(-1);
  button.onClick.AddListener([this, group, lastFrame, action = std::move(action)] {
    // The frame is stored before the action runs, and the shared pointer keeps it between clicks:
    // after a tap accepted in frame 500, another in 500 is dropped and one in 501 can pass.
    if (!TakesTaps(group) || *lastFrame == bp::Time::FrameCount()) return;
    *lastFrame = bp::Time::FrameCount();
    Core::Audio::TapFeedback();
    action();
  });
}

const char* ToString(UIGroupController::Group group) {
  // Indexed by the group's number, so the names must keep the order of UIGroup; a number past the
  // end reads "Unknown".
  static constexpr const char* kNames[] = {"None",
                                           "HomeScreen",
                                           "Bottle",
                                           "Shooting",
                                           "Football",
                                           "Running",
                                           "Leaderboard",
                                           "RoundEnd",
                                           "ContinuePanel",
                                           "WeaponRewardPanel",
                                           "ClothingRewardPanel",
                                           "MinigamePoster",
                                           "SkipLevelPanel",
                                           "NoAmmo",
                                           "MultiShootUnlockPanel",
                                           "PartyHouse"};
  const auto index = static_cast<std::size_t>(group);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}
