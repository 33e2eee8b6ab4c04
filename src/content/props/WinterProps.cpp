/*
 * Assembles winter scenery from primitive shapes. Each function asks the kit for a group at the
 * given spot, then hangs its parts under that group, so part positions are local and the piece
 * moves and turns as one. No state is kept here between calls; colours become shared materials
 * inside the kit.
 */
#include "content/props/WinterProps.h"

#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::Color;
using bp::PrimitiveShape;
using bp::Vec3;

// Equal to SnowDrift's default colour in the header, so snowmen and default drifts from one kit
// share a material; change both together.
constexpr Color kSnow = Color::Hex(0xF4F8FF);
constexpr Color kCoal = Color::Hex(0x2B2B35);
constexpr Color kCarrot = Color::Hex(0xFF8C42);

}  // namespace

void Snowman(PropKit& kit, bp::Transform& parent, Vec3 at, Color scarf, float yaw) {
  bp::Transform& man = kit.Group(parent, "Snowman", at, yaw).GetTransform();
  // With a sphere one unit across, the base spans -0.05 to 1.05 in height and the middle 0.85 to
  // 1.65, so no gap opens between them.
  kit.Part(man, "Base", PrimitiveShape::Sphere, kSnow, {{0.0f, 0.5f, 0.0f}, Vec3{1.1f}});
  kit.Part(man, "Middle", PrimitiveShape::Sphere, kSnow, {{0.0f, 1.25f, 0.0f}, Vec3{0.8f}});
  kit.Part(man, "Head", PrimitiveShape::Sphere, kSnow, {{0.0f, 1.85f, 0.0f}, Vec3{0.56f}});
  kit.Part(man, "Scarf", PrimitiveShape::Cylinder, scarf,
           {{0.0f, 1.6f, 0.0f}, {0.56f, 0.07f, 0.56f}});
  kit.Part(man, "ScarfEnd", PrimitiveShape::RoundedBox, scarf,
           {{0.18f, 1.42f, 0.24f}, {0.14f, 0.34f, 0.06f}, {0.0f, 0.0f, 10.0f}});
  // The face is on the positive z side; the 90 degree pitch lays the cone along z.
  kit.Part(man, "Nose", PrimitiveShape::Cone, kCarrot,
           {{0.0f, 1.86f, 0.36f}, {0.09f, 0.26f, 0.09f}, {90.0f, 0.0f, 0.0f}});
  for (float side : {-1.0f, 1.0f}) {
    kit.Part(man, "Eye", PrimitiveShape::Sphere, kCoal, {{side * 0.1f, 1.95f, 0.24f}, Vec3{0.07f}});
    kit.Part(man, "Arm", PrimitiveShape::Cylinder, Color::Hex(0x6B4226),
             Rod({side * 0.35f, 1.3f, 0.0f}, {side * 0.85f, 1.65f, 0.0f}, 0.05f));
  }
  for (float y : {1.1f, 1.3f}) {
    kit.Part(man, "Button", PrimitiveShape::Sphere, kCoal, {{0.0f, y, 0.39f}, Vec3{0.08f}});
  }
  kit.Part(man, "HatBrim", PrimitiveShape::Cylinder, kCoal,
           {{0.0f, 2.1f, 0.0f}, {0.5f, 0.02f, 0.5f}});
  kit.Part(man, "Hat", PrimitiveShape::Cylinder, kCoal,
           {{0.0f, 2.28f, 0.0f}, {0.34f, 0.18f, 0.34f}});
  // Slightly wider than the hat, 0.35 against 0.34, or the hat would hide it.
  kit.Part(man, "HatBand", PrimitiveShape::Cylinder, scarf,
           {{0.0f, 2.15f, 0.0f}, {0.35f, 0.04f, 0.35f}});
}

void SnowDrift(PropKit& kit, bp::Transform& parent, Vec3 at, float size, Color snow) {
  bp::Transform& drift = kit.Group(parent, "SnowDrift", at).GetTransform();
  // Scaling the group makes the poses below fractions of the size: at size 2 the second heap's 0.3
  // offset becomes 0.6.
  drift.SetLocalScale(Vec3{size});
  kit.Part(drift, "Heap", PrimitiveShape::Sphere, snow, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.45f, 0.8f}});
  kit.Part(drift, "Heap", PrimitiveShape::Sphere, snow, {{0.3f, 0.0f, 0.25f}, {0.7f, 0.35f, 0.6f}});
}

void Sled(PropKit& kit, bp::Transform& parent, Vec3 at, Color paint, float yaw) {
  bp::Transform& sled = kit.Group(parent, "Sled", at, yaw).GetTransform();
  kit.Part(sled, "Deck", PrimitiveShape::RoundedBox, paint,
           {{0.0f, 0.3f, 0.0f}, {0.6f, 0.08f, 1.3f}});
  for (float side : {-0.26f, 0.26f}) {
    CastNoShadow(kit.Part(sled, "Runner", PrimitiveShape::RoundedBox, Color::Hex(0x8E99A8),
                          {{side, 0.06f, 0.0f}, {0.05f, 0.05f, 1.4f}}));
    kit.Part(sled, "Strut", PrimitiveShape::Box, Color::Hex(0x8E99A8),
             {{side, 0.17f, 0.4f}, {0.04f, 0.24f, 0.04f}});
    kit.Part(sled, "Strut", PrimitiveShape::Box, Color::Hex(0x8E99A8),
             {{side, 0.17f, -0.4f}, {0.04f, 0.24f, 0.04f}});
  }
  // The quarter turn about z lays the cylinder across the sled, so its y scale sets its sideways
  // reach.
  kit.Part(sled, "Curl", PrimitiveShape::Cylinder, Color::Hex(0x8E99A8),
           {{0.0f, 0.22f, 0.72f}, {0.12f, 0.3f, 0.12f}, {0.0f, 0.0f, 90.0f}});
}

void LampPost(PropKit& kit, bp::Transform& parent, Vec3 at, Color metal, Color glow) {
  bp::Transform& lamp = kit.Group(parent, "LampPost", at).GetTransform();
  kit.Part(lamp, "Foot", PrimitiveShape::Cylinder, metal, {{0.0f, 0.1f, 0.0f}, {0.4f, 0.1f, 0.4f}});
  kit.Part(lamp, "Post", PrimitiveShape::Cylinder, metal,
           {{0.0f, 1.5f, 0.0f}, {0.14f, 1.5f, 0.14f}});
  // Lantern and roof heights are fixed numbers, not derived from the post, so a taller post means
  // moving them too.
  kit.Part(lamp, "Lantern", PrimitiveShape::RoundedBox, glow,
           {{0.0f, 3.2f, 0.0f}, {0.4f, 0.5f, 0.4f}});
  kit.Part(lamp, "Roof", PrimitiveShape::Cone, metal, {{0.0f, 3.6f, 0.0f}, {0.55f, 0.3f, 0.55f}});
}

}  // namespace content
