#pragma once
// The multi-shot unlock panel of the level end, filling its UI group's screen.

#include "content/screens/ScreenBuilder.h"

class UIManager;

namespace content::hud {

void BuildMultiShootUnlockPanel(screens::ScreenBuilder& b, bp::GameObject& screen, UIManager& ui);

}  // namespace content::hud
