/*
 * Assembles plants from spheres, cones and cylinders, each under a group of its own placed at the
 * given spot. Trees and bushes that take a size put it on the group's scale, so the part numbers
 * inside are those of a plant of size 1. The palm has no size: its trunk is walked upwards segment
 * by segment, and the crown hangs on the point where that walk ends. Colours come from the
 * caller's look, except for flowers and coconuts.
 */
#include "content/props/Foliage.h"

#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::Color;
using bp::PrimitiveShape;
using bp::Vec3;

constexpr Color kFlowerColors[] = {Color::Hex(0xFF5A8A), Color::Hex(0xFFD23F), Color::Hex(0xFFFFFF),
                                   Color::Hex(0xB07CFF)};

}  // namespace

void RoundTree(PropKit& kit, bp::Transform& parent, Vec3 at, const FoliageLook& look, float size) {
  bp::Transform& tree = kit.Group(parent, "RoundTree", at).GetTransform();
  tree.SetLocalScale(Vec3{size});
  kit.Part(tree, "Trunk", PrimitiveShape::Cylinder, look.trunk,
           {{0.0f, 0.7f, 0.0f}, {0.35f, 0.7f, 0.35f}});
  kit.Part(tree, "Crown", PrimitiveShape::Sphere, look.leaves,
           {{0.0f, 2.1f, 0.0f}, {2.0f, 1.8f, 2.0f}});
  kit.Part(tree, "Tuft", PrimitiveShape::Sphere, look.leaves,
           {{0.45f, 2.7f, -0.2f}, {1.1f, 1.0f, 1.1f}});
}

void PineTree(PropKit& kit, bp::Transform& parent, Vec3 at, const FoliageLook& look, float size) {
  bp::Transform& tree = kit.Group(parent, "PineTree", at).GetTransform();
  tree.SetLocalScale(Vec3{size});
  kit.Part(tree, "Trunk", PrimitiveShape::Cylinder, look.trunk,
           {{0.0f, 0.4f, 0.0f}, {0.3f, 0.4f, 0.3f}});
  // Each tier is base height, width and height. They span 0.8 to 2.3, 1.7 to 3.0 and 2.5 to 3.6,
  // overlapping so that no trunk shows between them.
  constexpr float kTiers[][3] = {{0.8f, 2.0f, 1.5f}, {1.7f, 1.55f, 1.3f}, {2.5f, 1.1f, 1.1f}};
  for (const auto& tier : kTiers) {
    kit.Part(tree, "Tier", PrimitiveShape::Cone, look.leaves,
             {{0.0f, tier[0] + tier[2] * 0.5f, 0.0f}, {tier[1], tier[2], tier[1]}});
    if (look.cap.a > 0.0f) {
      // The snow is a cone slightly wider than the tier at every height it covers, so the green
      // does not poke through. On the lowest tier it runs from about 1.63 to 2.32, a touch above
      // the tip at 2.3.
      kit.Part(tree, "Snow", PrimitiveShape::Cone, look.cap,
               {{0.0f, tier[0] + tier[2] * 0.78f, 0.0f},
                {tier[1] * 0.5f, tier[2] * 0.46f, tier[1] * 0.5f}});
    }
  }
}

void PalmTree(PropKit& kit, bp::Transform& parent, Vec3 at, const FoliageLook& look, float lean) {
  bp::Transform& palm = kit.Group(parent, "PalmTree", at).GetTransform();
  constexpr int kSegments = 6;
  // Running end of the trunk: each segment starts here and moves it on, so the segments must be
  // placed in order.
  Vec3 top{0.0f};
  for (int i = 0; i < kSegments; ++i) {
    // The bend grows by a sixth of `lean` per segment, from 0 to five sixths: with 8 degrees the
    // last segment tilts about 6.7.
    const float bend = lean * static_cast<float>(i) / kSegments;
    // A positive roll would tip the trunk towards -X, hence the minus here and in the part's own
    // angles, which must match.
    const Vec3 up = bp::UpOf(bp::Euler(0.0f, 0.0f, -bend));
    const Vec3 centre = top + up * 0.35f;
    // Each segment is 0.72 long but the walk advances 0.7, so joints overlap instead of gaping;
    // alternate shades draw the rings.
    kit.Part(palm, "Trunk", PrimitiveShape::Cylinder, i % 2 ? look.trunk : Shade(look.trunk, 0.82f),
             {centre, {0.32f - 0.02f * static_cast<float>(i), 0.36f, 0.32f}, {0.0f, 0.0f, -bend}});
    top += up * 0.7f;
  }
  for (int i = 0; i < 6; ++i) {
    const float yaw = 60.0f * static_cast<float>(i);
    const Vec3 out = bp::ForwardOf(bp::Euler(0.0f, yaw, 0.0f));
    // Six fronds, 60 degrees apart; the positive pitch lets their outer ends droop.
    kit.Part(
        palm, "Frond", PrimitiveShape::Sphere, look.leaves,
        {top + out * 0.8f + Vec3{0.0f, -0.15f, 0.0f}, {0.45f, 0.12f, 1.7f}, {18.0f, yaw, 0.0f}});
  }
  kit.Part(palm, "Coconuts", PrimitiveShape::Sphere, Color::Hex(0x6B4226),
           {top + Vec3{0.0f, -0.15f, 0.0f}, Vec3{0.4f}});
}

void Bush(PropKit& kit, bp::Transform& parent, Vec3 at, Color leaves, float size) {
  bp::Transform& bush = kit.Group(parent, "Bush", at).GetTransform();
  bush.SetLocalScale(Vec3{size});
  kit.Part(bush, "Leaves", PrimitiveShape::Sphere, leaves,
           {{0.0f, 0.4f, 0.0f}, {1.3f, 1.0f, 1.2f}});
  kit.Part(bush, "Leaves", PrimitiveShape::Sphere, leaves,
           {{0.5f, 0.3f, 0.3f}, {0.8f, 0.7f, 0.8f}});
  kit.Part(bush, "Leaves", PrimitiveShape::Sphere, leaves,
           {{-0.45f, 0.3f, -0.25f}, {0.9f, 0.75f, 0.9f}});
}

void FlowerBed(PropKit& kit, bp::Transform& parent, Vec3 at, float length, Color soil) {
  bp::Transform& bed = kit.Group(parent, "FlowerBed", at).GetTransform();
  kit.Part(bed, "Soil", PrimitiveShape::RoundedBox, soil,
           {{0.0f, 0.08f, 0.0f}, {1.2f, 0.2f, length}});
  // One flower per full half metre: a length of 3 gives 6, from z = -1.25 to 1.25. Below 0.5 only
  // the soil is drawn.
  const int count = static_cast<int>(length / 0.5f);
  for (int i = 0; i < count; ++i) {
    const float z = -length * 0.5f + 0.25f + 0.5f * static_cast<float>(i);
    const float x = (i % 2 ? 0.25f : -0.25f);
    // Colours repeat every four flowers and sides every two, so each colour stays on one side of
    // the bed.
    kit.Part(bed, "Flower", PrimitiveShape::Sphere, kFlowerColors[i % std::size(kFlowerColors)],
             {{x, 0.28f, z}, {0.3f, 0.22f, 0.3f}});
  }
}

}  // namespace content
