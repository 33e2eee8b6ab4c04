#pragma once
// The head and backside volumes of a character: a shot that lands there is a special shot,
// worth a bonus when the character dies, and sends a burst of money flying.

#include "platform/engine/GameObject.h"

namespace content {

void AddSpecialShotVolumes(bp::GameObject& character);

}  // namespace content
