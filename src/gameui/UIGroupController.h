#pragma once
// Switches between the named full-screen groups: the active one fades in and takes
// touches, every other one fades out and lets them through. Fades run on real time, so
// they finish while the game is slowed or paused. Some groups hold the main camera's last
// view for as long as they are shown.

#include <cstdint>
#include <functional>
#include <map>

#include "core/UIGroup.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace bp::ui {
class Button;
}

class UIGroupController {
 public:
  using Group = UIGroup;

  static constexpr float kFadeSeconds = 0.25f;
  // kFadeSeconds, shortened with reduced motion.
  static float FadeSeconds();

  Group ActiveGroup() const { return activeGroup; }
  // Fades the shown group out and `group` in; a group without an entry is ignored unless it
  // is None, which hides everything. Asking for the shown group fades it out and in again.
  void SetActiveGroup(Group group);
  // Whether the scene's view stands still while `group` is shown.
  static bool HoldsTheView(Group group);
  // The group's canvas; asking for a group without an entry is an error.
  bp::ui::CanvasGroup& GetCanvasGroup(Group group) const;

  // Runs `action` when `button` on `group` is tapped, but only while that group is shown
  // and done fading in, and at most once a frame; an accepted tap buzzes lightly.
  void OnTap(Group group, bp::ui::Button& button, std::function<void()> action);

  // Filled with the scene; a group without an entry is never shown.
  std::map<Group, bp::Ref<bp::ui::CanvasGroup>> uiGroups;

 private:
  bool TakesTaps(Group group) const;

  Group activeGroup = Group::None;
};

const char* ToString(UIGroupController::Group group);

// Fades `canvas` in or out over `seconds` of real time. Touches are blocked at once when
// it shows, but it becomes interactable only when fully in, so a tap mid-fade does nothing.
void FadeCanvasGroup(bp::ui::CanvasGroup& canvas, bool shown, float seconds);
