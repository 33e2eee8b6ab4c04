#pragma once
// The head-up display of the round: the two fixed canvases over the groups, the widgets the
// UI manager drives, the tutorial hints and the minigame posters.

#include "platform/engine/GameObject.h"

class UIManager;
namespace bp {
class Scene;
}

namespace content::hud {

// `canvas` holds the group screens, already registered with `ui`.
void BuildHud(bp::Scene& scene, bp::GameObject& canvas, UIManager& ui);

}  // namespace content::hud
