#pragma once
// Snowy-backyard dressing: snowmen, drifts, sleds, lamp posts.

#include "content/props/PropKit.h"

namespace content {

void Snowman(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color scarf, float yaw = 0.0f);
// A soft heap of snow, `size` metres across.
void SnowDrift(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float size,
               bp::Color snow = bp::Color::Hex(0xF4F8FF));
void Sled(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color paint, float yaw = 0.0f);
void LampPost(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color metal, bp::Color glow);

}  // namespace content
