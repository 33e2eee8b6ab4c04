#pragma once
// Trees, bushes and flowers for the course sides. Each grows from the ground at `at`
// (relative to `parent`); `size` scales the whole plant.

#include "content/props/PropKit.h"

namespace content {

struct FoliageLook {
  bp::Color leaves = bp::Color::Hex(0x3FAE49);
  bp::Color trunk = bp::Color::Hex(0x9C6B3F);
  // Painted over the top of pines (snow); fully transparent draws none.
  bp::Color cap = bp::Color::Clear();
};

void RoundTree(PropKit& kit, bp::Transform& parent, bp::Vec3 at, const FoliageLook& look,
               float size = 1.0f);
void PineTree(PropKit& kit, bp::Transform& parent, bp::Vec3 at, const FoliageLook& look,
              float size = 1.0f);
// Leans towards +X before any yaw of its parent; `lean` is in degrees.
void PalmTree(PropKit& kit, bp::Transform& parent, bp::Vec3 at, const FoliageLook& look,
              float lean = 8.0f);
void Bush(PropKit& kit, bp::Transform& parent, bp::Vec3 at, bp::Color leaves, float size = 1.0f);
// A low bed of flowers along Z, `length` metres long.
void FlowerBed(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float length,
               bp::Color soil = bp::Color::Hex(0x8A5A3B));

}  // namespace content
