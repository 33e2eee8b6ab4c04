#pragma once
// The tutorial graphics: a finger, a line of text and their looping moves.

#include "content/screens/ScreenBuilder.h"

namespace content::hud {

// Inside the shooting group: the drag-and-release hint with its ShootingOnboarder.
void AddShootingHint(screens::ScreenBuilder& b, bp::GameObject& shootingGroup);
// Inside the running group, its first animator: "Play" (the running hint) and
// "DodgeTutorial" (the freeze until the first dodge).
void AddRunningHints(screens::ScreenBuilder& b, bp::GameObject& runningGroup);

}  // namespace content::hud
