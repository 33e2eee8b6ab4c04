/*
 * Shows one canvas group and hides the others by changing how they draw and take input, leaving
 * their objects active.
 */
#include "ui/UIGroupController.h"

#include <iterator>

// Each live entry is set on every call, so asking for the same group twice is harmless. The
// request is recorded even when the group has no canvas.
void UIGroupController::ActivateGroup(Group group) {
  for (auto& [key, canvas] : uiGroups) {
    if (auto* live = canvas.Get()) SetShown(*live, key == group);
  }
  activeGroup = group;
}

void UIGroupController::SetShown(bp::ui::CanvasGroup& canvas, bool shown) {
  canvas.SetAlpha(shown ? 1.0f : 0.0f);
  // Alpha alone would leave an invisible canvas still catching touches meant for the group below.
  canvas.SetInteractable(shown);
  canvas.SetBlocksRaycasts(shown);
}

const char* ToString(UIGroupController::Group group) {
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
  // The names are looked up by enum value, so their order must follow the enum. The 16 names cover
  // 0 to 15; a value of 16, or a negative one turned into a huge unsigned index, gives "Unknown".
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}
