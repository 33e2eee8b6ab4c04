#pragma once
// Gives a character rig (anim/Rig.h) a ragdoll: a body, a capsule and a joint for each of
// the eleven main parts (hands and feet ride on the forearms and shins). The bodies start
// kinematic, so they follow the animation; switching them dynamic lets the body fall.

#include <vector>

#include "platform/engine/Layers.h"

namespace bp {

class GameObject;
class Rigidbody;

struct RagdollSettings {
  float totalMass = 60.0f;       // kilograms, shared by the parts by size
  int layer = Layers::kRagdoll;  // given to every part
  float limbRadius = 0.07f;      // units
  float trunkRadius = 0.14f;     // hips, spine and head
};

// Builds on the parts found under `root`; missing parts are skipped with a warning.
// Returns the part bodies, parents before children.
std::vector<Rigidbody*> BuildRagdoll(GameObject& root, const RagdollSettings& settings = {});

// Kinematic (animated) or dynamic (falling) for every body; both start at rest.
void SetRagdollDynamic(const std::vector<Rigidbody*>& bodies, bool dynamic);

}  // namespace bp
