/*
 * Builds a house out of primitive parts under one group, so every position below is relative to
 * the house's foot at ground level. Depth and wall height follow from the width, and the roof,
 * chimney and window spots follow from those. The door and windows keep a fixed size, so the 2.1 m
 * door stays below the top of the walls only when the width is above 5.25.
 */
#include "content/props/Buildings.h"

#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::PrimitiveShape;
using bp::Vec3;

constexpr bp::Color kGlass = bp::Color::Hex(0x9ED8F5);

// The layers step outwards by 0.02 so that no two front faces coincide: the frame ends 0.04 in
// front of `at`, the glass 0.06 and the mullion 0.08.
void Window(PropKit& kit, bp::Transform& house, Vec3 at, const HouseLook& look) {
  kit.Part(house, "WindowFrame", PrimitiveShape::Box, look.trim, {at, {1.1f, 1.1f, 0.08f}});
  kit.Part(house, "Glass", PrimitiveShape::Box, kGlass,
           {at + Vec3{0.0f, 0.0f, 0.03f}, {0.9f, 0.9f, 0.06f}});
  kit.Part(house, "Mullion", PrimitiveShape::Box, look.trim,
           {at + Vec3{0.0f, 0.0f, 0.05f}, {0.08f, 0.9f, 0.06f}});
}

}  // namespace

void House(PropKit& kit, bp::Transform& parent, Vec3 at, float width, const HouseLook& look) {
  bp::Transform& house = kit.Group(parent, "House", at).GetTransform();
  const float depth = width * 0.5f;
  const float wallHeight = width * 0.4f;
  kit.Part(house, "Walls", PrimitiveShape::RoundedBox, look.wall,
           {{0.0f, wallHeight * 0.5f, 0.0f}, {width, wallHeight, depth}});
  // Two slopes meeting over the middle, pitched 35 degrees.
  for (float side : {-1.0f, 1.0f}) {
    // For a width of 10 the depth is 5 and the walls are 4 high. Each slope is 3.2 long and
    // centred at z = ±1.3, so its upper edge reaches the middle and its lower edge ends near z =
    // ±2.6, just past the wall at 2.5.
    const PartPose slope{{0.0f, wallHeight + depth * 0.2f, side * depth * 0.26f},
                         {width + 0.6f, 0.25f, depth * 0.64f},
                         {side * 35.0f, 0.0f, 0.0f}};
    kit.Part(house, "Roof", PrimitiveShape::RoundedBox, look.roof, slope);
    if (look.roofCap.a > 0.0f) {
      PartPose cap = slope;
      // The snow is thinner than the roof, so it has to be lifted for its upper face to clear the
      // roof's, while its underside stays sunk in it.
      cap.position.y += 0.14f;
      cap.scale = {width + 0.7f, 0.12f, depth * 0.6f};
      kit.Part(house, "RoofSnow", PrimitiveShape::RoundedBox, look.roofCap, cap);
    }
  }
  // Just outside the wall's front face; the door is 0.1 thick, so its back is buried in the wall.
  const float front = depth * 0.5f + 0.02f;
  kit.Part(house, "Door", PrimitiveShape::RoundedBox, look.door,
           {{0.0f, 1.05f, front}, {1.1f, 2.1f, 0.1f}});
  kit.Part(house, "Knob", PrimitiveShape::Sphere, look.trim,
           {{0.35f, 1.0f, front + 0.07f}, Vec3{0.12f}});
  kit.Part(house, "Step", PrimitiveShape::Box, look.trim,
           {{0.0f, 0.08f, front + 0.35f}, {1.6f, 0.16f, 0.7f}});
  for (float side : {-1.0f, 1.0f}) {
    Window(kit, house, {side * width * 0.28f, wallHeight * 0.55f, front}, look);
  }
  kit.Part(house, "Chimney", PrimitiveShape::Box, look.roof,
           {{width * 0.3f, wallHeight + depth * 0.45f, -depth * 0.1f}, {0.6f, 1.4f, 0.6f}});
}

}  // namespace content
