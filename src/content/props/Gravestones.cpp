/*
 * Builds four kinds of gravestone straight onto the root object it is given, and lists the
 * builders as templates that can be run later. Each builder uses its own short-lived kit, so parts
 * of one stone share materials by colour but two stones do not. Small helpers add the grass, the
 * carving and the flowers in the coordinates of whichever transform they receive, which is how the
 * leaning stone gets a carving that leans with it.
 */
#include "content/props/Gravestones.h"

#include "content/props/PropKit.h"
#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::Color;
using bp::PrimitiveShape;

constexpr Color kStone = Color::Hex(0xA9B3C1);
constexpr Color kStoneDark = Color::Hex(0x7D8796);
constexpr Color kCarving = Color::Hex(0x4E5663);
constexpr Color kEarth = Color::Hex(0x8A5A3B);
constexpr Color kGrass = Color::Hex(0x5FBF4A);
constexpr Color kPetalPink = Color::Hex(0xFF7EB6);
constexpr Color kPetalYellow = Color::Hex(0xFFD23F);
constexpr Color kPetalWhite = Color::Hex(0xFFFFFF);

// `spread` is the distance of each tuft from the middle and should follow the stone's half width.
// The roll tips both tufts inwards, towards the stone.
void GrassTufts(PropKit& kit, bp::Transform& root, float spread) {
  for (float side : {-1.0f, 1.0f}) {
    kit.Part(root, "Tuft", PrimitiveShape::Cone, kGrass,
             {{side * spread, 0.06f, 0.12f}, {0.12f, 0.14f, 0.12f}, {0.0f, 0.0f, side * 12.0f}});
  }
}

// Two short strokes: the carving of a cartoon epitaph.
void Carving(PropKit& kit, bp::Transform& face, float y, float z) {
  // `z` has to lie close to the stone's front face: the strokes are only 0.02 deep and would float
  // or vanish otherwise.
  kit.Part(face, "Carving", PrimitiveShape::Box, kCarving, {{0.0f, y, z}, {0.3f, 0.045f, 0.02f}});
  kit.Part(face, "Carving", PrimitiveShape::Box, kCarving,
           {{0.0f, y - 0.12f, z}, {0.22f, 0.035f, 0.02f}});
}

// `at` is the centre of the bloom, not the foot: the stem hangs from it and ends 0.12 lower.
void Flower(PropKit& kit, bp::Transform& root, bp::Vec3 at, Color petals) {
  kit.Part(root, "Stem", PrimitiveShape::Cylinder, kGrass,
           {at + bp::Vec3{0.0f, -0.06f, 0.0f}, {0.025f, 0.06f, 0.025f}});
  kit.Part(root, "Petals", PrimitiveShape::Sphere, petals, {at, {0.12f, 0.06f, 0.12f}});
  kit.Part(root, "Heart", PrimitiveShape::Sphere, kPetalYellow,
           {at + bp::Vec3{0.0f, 0.025f, 0.0f}, {0.05f, 0.03f, 0.05f}});
}

}  // namespace

void BuildRoundTombstone(bp::GameObject& root) {
  PropKit kit;
  bp::Transform& t = root.GetTransform();
  kit.Part(t, "Plinth", PrimitiveShape::RoundedBox, kStoneDark,
           {{0.0f, 0.06f, 0.0f}, {0.78f, 0.12f, 0.42f}});
  kit.Part(t, "Slab", PrimitiveShape::RoundedBox, kStone,
           {{0.0f, 0.42f, 0.0f}, {0.6f, 0.62f, 0.18f}});
  // Rounds off the slab. Pitched by 90 degrees, the cylinder's axis runs along Z; it is as wide as
  // the slab (0.6), as thick (2 × 0.09 = 0.18), and centred on the slab's upper edge at 0.42 +
  // 0.31 = 0.73, so its lower half disappears in the slab.
  kit.Part(t, "Top", PrimitiveShape::Cylinder, kStone,
           {{0.0f, 0.73f, 0.0f}, {0.6f, 0.09f, 0.6f}, {90.0f, 0.0f, 0.0f}});
  // The slab's face is at 0.09, so the strokes stand out by 0.015.
  Carving(kit, t, 0.6f, 0.095f);
  GrassTufts(kit, t, 0.36f);
}

void BuildStoneCross(bp::GameObject& root) {
  PropKit kit;
  bp::Transform& t = root.GetTransform();
  // Centred on the ground, so only the upper half shows; it hides the foot of the post, which
  // starts at 0.025.
  kit.Part(t, "Mound", PrimitiveShape::Sphere, kEarth, {{0.0f, 0.0f, 0.0f}, {0.7f, 0.22f, 0.55f}});
  kit.Part(t, "Post", PrimitiveShape::RoundedBox, kStone,
           {{0.0f, 0.5f, 0.0f}, {0.16f, 0.95f, 0.14f}});
  kit.Part(t, "Arm", PrimitiveShape::RoundedBox, kStone,
           {{0.0f, 0.72f, 0.0f}, {0.58f, 0.16f, 0.14f}});
  kit.Part(t, "Wreath", PrimitiveShape::Sphere, kGrass,
           {{0.0f, 0.72f, 0.08f}, {0.2f, 0.2f, 0.06f}});
  // The bloom sits in front of the wreath, and its stem runs down across it to y = 0.64.
  Flower(kit, t, {0.0f, 0.76f, 0.115f}, kPetalPink);
  GrassTufts(kit, t, 0.3f);
}

void BuildFlowerMound(bp::GameObject& root) {
  PropKit kit;
  bp::Transform& t = root.GetTransform();
  kit.Part(t, "Mound", PrimitiveShape::Sphere, kEarth, {{0.0f, 0.0f, 0.0f}, {0.8f, 0.34f, 0.9f}});
  kit.Part(t, "Moss", PrimitiveShape::Sphere, kGrass, {{0.0f, 0.05f, 0.0f}, {0.66f, 0.26f, 0.76f}});
  constexpr Color kPetals[] = {kPetalPink, kPetalWhite, kPetalYellow, kPetalPink, kPetalWhite};
  constexpr bp::Vec3 kSpots[] = {{-0.18f, 0.2f, 0.22f},
                                 {0.16f, 0.21f, 0.18f},
                                 {0.0f, 0.23f, -0.05f},
                                 {-0.12f, 0.2f, -0.25f},
                                 {0.2f, 0.19f, -0.2f}};
  // Spots and petals are paired by index and the loop follows the spots, so a new spot needs a
  // petal colour too.
  for (std::size_t i = 0; i < std::size(kSpots); ++i) Flower(kit, t, kSpots[i], kPetals[i]);
  kit.Part(t, "Marker", PrimitiveShape::RoundedBox, kStone,
           {{0.0f, 0.3f, -0.38f}, {0.36f, 0.4f, 0.1f}});
}

void BuildLeaningSlab(bp::GameObject& root) {
  PropKit kit;
  bp::Transform& t = root.GetTransform();
  kit.Part(t, "Mound", PrimitiveShape::Sphere, kEarth, {{0.0f, 0.0f, 0.12f}, {0.6f, 0.18f, 0.7f}});
  bp::GameObject& slab = kit.Group(t, "Slab", {0.0f, 0.0f, -0.1f});
  // The group turns about its origin on the ground, so the foot stays put while the top leans back
  // and towards -X. Stone, crack and carving are children of it and can be written as if upright.
  slab.GetTransform().SetLocalEulerAngles({-8.0f, 0.0f, 6.0f});
  kit.Part(slab.GetTransform(), "Stone", PrimitiveShape::RoundedBox, kStoneDark,
           {{0.0f, 0.45f, 0.0f}, {0.5f, 0.9f, 0.14f}});
  // Only 0.01 thick and centred 0.002 in front of the stone's face at 0.07, so it shows as a thin
  // line.
  kit.Part(slab.GetTransform(), "Crack", PrimitiveShape::Box, kCarving,
           {{0.12f, 0.72f, 0.072f}, {0.03f, 0.22f, 0.01f}, {0.0f, 0.0f, 25.0f}});
  Carving(kit, slab.GetTransform(), 0.55f, 0.075f);
  // Attached to the root rather than the slab, so the grass does not take on the tilt.
  GrassTufts(kit, t, 0.28f);
}

std::vector<bp::Template> GravestoneTemplates() {
  // Each entry is a builder, not a finished object; nothing is created until one is run.
  return {BuildRoundTombstone, BuildStoneCross, BuildFlowerMound, BuildLeaningSlab};
}

}  // namespace content
