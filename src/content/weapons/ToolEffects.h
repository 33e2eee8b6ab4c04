#pragma once
// The effects round the prank tool: the marker of the hitting spot, the pop when a tool
// appears, and the money that flies from a special shot.

#include "platform/engine/GameObject.h"

namespace content {

// A ring of golden sparks rising from the ground; its particles play while the spot waits
// for its shooter.
void BuildZoneMarker(bp::GameObject& root);
// Confetti and a white flash where a tool appears.
void BuildToolSpawnEffect(bp::GameObject& root);
// Coins and notes bursting up and falling; gone after two seconds.
void BuildFlyingMoney(bp::GameObject& root);

}  // namespace content
