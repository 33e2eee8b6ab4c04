#pragma once
// A rigid-part character as the game builds them: about forty primitives under one root.

#include "platform/engine/Scene.h"
#include "platform/render/Color.h"

namespace bp::bench {

struct CharacterLook {
  Color body;
  Color clothes;
  Color hat;
};

GameObject& BuildCharacter(Scene& scene, const CharacterLook& look, Vec3 position, float yaw);

}  // namespace bp::bench
