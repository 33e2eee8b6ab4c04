#pragma once
// Garden-party dressing: balloons, bunting, gifts, a party table, a picket fence.

#include <array>

#include "content/props/PropKit.h"

namespace content {

using ThreeColors = std::array<bp::Color, 3>;

// Three balloons on strings tied to a weight on the ground.
void BalloonBunch(PropKit& kit, bp::Transform& parent, bp::Vec3 at, const ThreeColors& colors);
// Poles at z = `fromZ` and `toZ` (at x, on the ground) with a line of flags between.
void Bunting(PropKit& kit, bp::Transform& parent, float x, float fromZ, float toZ,
             const ThreeColors& colors);
void GiftBox(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color box, bp::Color ribbon,
             float size = 0.6f, float yaw = 0.0f);
void PartyTable(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color cloth,
                float yaw = 0.0f);
// A fence along Z, `length` metres long.
void PicketFence(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float length,
                 bp::Color paint = bp::Color::Hex(0xFFFFFF));

}  // namespace content
