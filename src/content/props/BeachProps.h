#pragma once
// Beach dressing: umbrellas, towels, balls, sandcastles, surfboards.

#include "content/props/PropKit.h"

namespace content {

void BeachUmbrella(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color canopy,
                   bp::Color stripe);
void BeachTowel(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color towel, bp::Color stripe,
                float yaw = 0.0f);
void BeachBall(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float size = 0.5f);
void Sandcastle(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color sand, bp::Color flag);
// Stuck upright in the sand.
void Surfboard(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color board, bp::Color stripe,
               float yaw = 0.0f);

}  // namespace content
