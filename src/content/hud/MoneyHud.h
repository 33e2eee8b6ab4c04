#pragma once
// The money on screen: the balance pill, the coins that pay the level end into a pill of
// the level-end screens, and the shot bonus labels of the hitting screen.

#include "content/screens/ScreenBuilder.h"

class UIManager;

namespace content::hud {

// The balance beside a coin, top right; returns the coin, where paid coins fly to.
bp::GameObject& MoneyPill(screens::ScreenBuilder& b, bp::GameObject& layer);
// Over the level-end popups (built after them, so drawn above): their own balance and the
// coins that fill it, shown while one of those popups is.
void AddLevelEndMoney(screens::ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui);
// The "+30" of each shot bonus, under the headshot banner.
void AddShotBonusLabels(screens::ScreenBuilder& b, bp::GameObject& layer);

}  // namespace content::hud
