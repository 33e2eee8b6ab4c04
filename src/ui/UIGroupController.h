#pragma once
// Switches between the named full-screen groups: the active one is shown and takes
// touches, every other one is hidden and lets them through.

#include <map>

#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"

class UIGroupController {
 public:
  enum class Group {
    None = 0,
    HomeScreen = 1,
    Bottle = 2,
    Shooting = 3,
    Football = 4,
    Running = 5,
    Leaderboard = 6,
    RoundEnd = 7,
    ContinuePanel = 8,
    WeaponRewardPanel = 9,
    ClothingRewardPanel = 10,
    MinigamePoster = 11,
    SkipLevelPanel = 12,
    NoAmmo = 13,
    MultiShootUnlockPanel = 14,
    PartyHouse = 15,
  };

  // Shows `group` alone; None hides every group.
  void ActivateGroup(Group group);
  Group ActiveGroup() const { return activeGroup; }

  // Filled with the scene; a group without an entry is never shown.
  std::map<Group, bp::Ref<bp::ui::CanvasGroup>> uiGroups;

 private:
  static void SetShown(bp::ui::CanvasGroup& canvas, bool shown);

  Group activeGroup = Group::None;
};

const char* ToString(UIGroupController::Group group);
