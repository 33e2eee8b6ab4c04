#pragma once
// The egg minigame's tool: a straw nest of eggs, and the egg thrown from it, which splats
// yellow where it lands.

#include "platform/engine/GameObject.h"

namespace content {

void BuildEggNest(bp::GameObject& root);
void BuildEgg(bp::GameObject& root);

}  // namespace content
