#pragma once
// The parts of the Main scene, one builder each.

#include "content/weapons/WeaponData.h"
#include "platform/engine/Scene.h"

namespace content::scenes {

void AddRoundScreens(bp::Scene& scene);
// A virtual camera for every view, and the main camera the brain moves.
void AddCameraViews(bp::Scene& scene);
// Seat 0 the main player, seats 1 to 9 the AI players.
void AddCharacters(bp::Scene& scene, const WeaponCatalog& weapons);
// The name over a character's head; before its player component, which looks it up.
void AddNameLabel(bp::GameObject& character);
// A static slab under the circle and the course.
void AddGround(bp::Scene& scene);

}  // namespace content::scenes
