#pragma once
// The level-end outfit popup on the ClothingRewardPanel group: the next outfit's shirt and
// name, the bar of its progress with the percentage on it, and under them the
// claim-for-an-advertisement button and the skip link.

#include "content/screens/ScreenBuilder.h"
#include "gameui/UIGroupController.h"

class UIManager;

namespace content::hud {

inline constexpr const char* kClaimOutfitButtonName = "ClaimOutfit";
inline constexpr const char* kSkipOutfitButtonName = "SkipOutfit";

void BuildClothRewardPanel(screens::ScreenBuilder& b, bp::GameObject& screen, UIManager& ui);
// The popup queue's outfit step, when `group` is the outfit popup's: the panel fills by
// `addedPercentage` and moves on by itself. False for any other group, or when the scene
// has no outfit popup.
bool StartClothReward(UIGroupController::Group group, float addedPercentage);

}  // namespace content::hud
