#pragma once
// The head-up display of the round: the two fixed canvases over the groups, the widgets the
// UI manager drives, the tutorial hints and the minigame posters.

#include "platform/engine/GameObject.h"

class UIManager;
namespace bp {
class Scene;
}
namespace bp::ui {
class Button;
}

namespace content::hud {

// `canvas` holds the group screens, already registered with `ui`; the minigame posters
// start their level through the menu's `play` button.
void BuildHud(bp::Scene& scene, bp::GameObject& canvas, UIManager& ui, bp::ui::Button* play);

}  // namespace content::hud
