#pragma once
// The party-house screen on the PartyHouse group: a back button at the top, and along the
// bottom a panel of one upgrade button per prop type, each with the prop's name, its level
// and its face: the price with a coin, an advertisement badge when money is short, or the
// maximum mark.

#include <array>
#include <vector>

#include "content/screens/ScreenBuilder.h"
#include "core/PropType.h"

class UIManager;
class PartyHouseCanvas;

namespace content::hud {

inline constexpr const char* kPartyHouseBackName = "PartyHouseBack";

PartyHouseCanvas& BuildPartyHouseScreen(screens::ScreenBuilder& b, bp::GameObject& screen,
                                        UIManager& ui,
                                        const std::array<std::vector<int>, kPropTypeCount>& costs);

}  // namespace content::hud
