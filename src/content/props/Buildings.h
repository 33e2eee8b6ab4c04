#pragma once
// Backdrops behind the circle: a house for the backyards, a hut for the beach. Their
// fronts face +Z, towards the circle and the course.

#include "content/props/PropKit.h"

namespace content {

struct HouseLook {
  bp::Color wall = bp::Color::Hex(0xFFE8C2);
  bp::Color roof = bp::Color::Hex(0xD9534F);
  bp::Color trim = bp::Color::Hex(0xFFFFFF);
  bp::Color door = bp::Color::Hex(0x3A86FF);
  // Laid over the roof (snow); fully transparent draws none.
  bp::Color roofCap = bp::Color::Clear();
};

// `width` metres along X; about half as deep and as tall as wide.
void House(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float width, const HouseLook& look);

}  // namespace content
