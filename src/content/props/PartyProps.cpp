/*
 * Dresses the scene with party props, each made of primitive parts under its own group. Repeated
 * pieces such as flags and pickets are spread by dividing the length into equal gaps, so they fit
 * whatever length is asked for. Strings and lines are given by their two end points and turned
 * into a cylinder's pose by the kit's rod helper. The remaining heights are worked out so that
 * each piece rests on the one below it.
 */
#include "content/props/PartyProps.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::Color;
using bp::PrimitiveShape;
using bp::Vec3;

constexpr Color kString = Color::Hex(0xF5F5F5);
constexpr Color kWood = Color::Hex(0xB98255);

}  // namespace

void BalloonBunch(PropKit& kit, bp::Transform& parent, Vec3 at, const ThreeColors& colors) {
  bp::Transform& bunch = kit.Group(parent, "Balloons", at).GetTransform();
  kit.Part(bunch, "Weight", PrimitiveShape::RoundedBox, Color::Hex(0x2B2B35),
           {{0.0f, 0.1f, 0.0f}, Vec3{0.25f, 0.2f, 0.25f}});
  // Where the strings end and the knots sit; each balloon is centred 0.35 above. The index also
  // picks the colour, so there can be no more tops than the three colours.
  constexpr Vec3 kTops[] = {{-0.35f, 2.5f, 0.1f}, {0.3f, 2.8f, -0.1f}, {0.0f, 3.2f, 0.25f}};
  for (std::size_t i = 0; i < std::size(kTops); ++i) {
    const Vec3 top = kTops[i];
    // Starts at 0.2, the top of the weight, so all strings fan out from one point.
    kit.Part(bunch, "String", PrimitiveShape::Cylinder, kString,
             Rod({0.0f, 0.2f, 0.0f}, top, 0.02f));
    kit.Part(bunch, "Balloon", PrimitiveShape::Sphere, colors[i],
             {top + Vec3{0.0f, 0.35f, 0.0f}, {0.6f, 0.72f, 0.6f}});
    kit.Part(bunch, "Knot", PrimitiveShape::Cone, colors[i], {top, {0.12f, 0.1f, 0.12f}});
  }
}

void Bunting(PropKit& kit, bp::Transform& parent, float x, float fromZ, float toZ,
             const ThreeColors& colors) {
  constexpr float kHeight = 2.6f;
  // The group stands at the first pole, so z inside it runs from 0 to `length`; `toZ` is expected
  // beyond `fromZ`.
  bp::Transform& run = kit.Group(parent, "Bunting", {x, 0.0f, fromZ}).GetTransform();
  const float length = toZ - fromZ;
  for (float z : {0.0f, length}) {
    kit.Part(run, "Pole", PrimitiveShape::Cylinder, kWood,
             {{0.0f, kHeight * 0.5f, z}, {0.12f, kHeight * 0.5f, 0.12f}});
  }
  kit.Part(run, "Line", PrimitiveShape::Cylinder, kString,
           Rod({0.0f, kHeight - 0.1f, 0.0f}, {0.0f, kHeight - 0.1f, length}, 0.03f));
  // Number of gaps, not flags: the loop leaves out both ends, where the poles are. A length of 6
  // gives 7 gaps of about 0.86 and so 6 flags; below 1.6 there are none.
  const int flags = static_cast<int>(length / 0.8f);
  for (int i = 1; i < flags; ++i) {
    const float z = length * static_cast<float>(i) / static_cast<float>(flags);
    // The roll of 180 degrees points the cone down. It is 0.6 tall and centred at 2.18, so its
    // base comes to 2.48, just under the line at 2.5.
    kit.Part(run, "Flag", PrimitiveShape::Cone, colors[static_cast<std::size_t>(i) % 3],
             {{0.0f, kHeight - 0.42f, z}, {0.08f, 0.6f, 0.55f}, {0.0f, 0.0f, 180.0f}});
  }
}

void GiftBox(PropKit& kit, bp::Transform& parent, Vec3 at, Color box, Color ribbon, float size,
             float yaw) {
  bp::Transform& gift = kit.Group(parent, "Gift", at, yaw).GetTransform();
  // The box is one unit wide and stands on the ground, so `size` is its edge in metres.
  gift.SetLocalScale(Vec3{size});
  kit.Part(gift, "Box", PrimitiveShape::RoundedBox, box, {{0.0f, 0.5f, 0.0f}, Vec3{1.0f}});
  // Two bands crossing on the lid, each slightly larger than the box so that it stands 0.02 out of
  // the sides and 0.01 out of the top.
  kit.Part(gift, "Ribbon", PrimitiveShape::Box, ribbon, {{0.0f, 0.5f, 0.0f}, {1.04f, 1.02f, 0.2f}});
  kit.Part(gift, "Ribbon", PrimitiveShape::Box, ribbon, {{0.0f, 0.5f, 0.0f}, {0.2f, 1.02f, 1.04f}});
  for (float side : {-1.0f, 1.0f}) {
    // The roll changes sign with the side, which lifts the outer end of both loops.
    kit.Part(gift, "Bow", PrimitiveShape::Sphere, ribbon,
             {{side * 0.18f, 1.08f, 0.0f}, {0.34f, 0.2f, 0.2f}, {0.0f, 0.0f, side * 25.0f}});
  }
}

void PartyTable(PropKit& kit, bp::Transform& parent, Vec3 at, Color cloth, float yaw) {
  bp::Transform& table = kit.Group(parent, "PartyTable", at, yaw).GetTransform();
  // The top of the cloth is at 0.86, and everything on the table is stacked from there.
  kit.Part(table, "Cloth", PrimitiveShape::RoundedBox, cloth,
           {{0.0f, 0.8f, 0.0f}, {1.6f, 0.12f, 1.0f}});
  for (float sx : {-0.65f, 0.65f}) {
    for (float sz : {-0.38f, 0.38f}) {
      // Legs reach 0.76, a little into the cloth, whose underside is at 0.74.
      kit.Part(table, "Leg", PrimitiveShape::Cylinder, kWood,
               {{sx, 0.38f, sz}, {0.08f, 0.38f, 0.08f}});
    }
  }
  // Spans 0.86 to 1.14; the icing begins at 1.13, so the two overlap without a gap.
  kit.Part(table, "Cake", PrimitiveShape::Cylinder, Color::Hex(0xFFF3E0),
           {{0.0f, 1.0f, 0.0f}, {0.5f, 0.14f, 0.5f}});
  kit.Part(table, "Icing", PrimitiveShape::Cylinder, Color::Hex(0xFF7EB6),
           {{0.0f, 1.16f, 0.0f}, {0.52f, 0.03f, 0.52f}});
  kit.Part(table, "Cherry", PrimitiveShape::Sphere, Color::Hex(0xE0303C),
           {{0.0f, 1.24f, 0.0f}, Vec3{0.12f}});
  constexpr Color kCups[] = {Color::Hex(0x3A86FF), Color::Hex(0xFFD23F), Color::Hex(0x06D6A0)};
  for (int i = 0; i < 3; ++i) {
    // Standing on the cloth (0.95 - 0.09 = 0.86), far enough forward to clear the cake's radius of
    // 0.25.
    kit.Part(table, "Cup", PrimitiveShape::Cylinder, kCups[i],
             {{-0.5f + 0.5f * static_cast<float>(i), 0.95f, 0.32f}, {0.12f, 0.09f, 0.12f}});
  }
}

void PicketFence(PropKit& kit, bp::Transform& parent, Vec3 at, float length, Color paint) {
  bp::Transform& fence = kit.Group(parent, "Fence", at).GetTransform();
  for (float y : {0.3f, 0.75f}) {
    kit.Part(fence, "Rail", PrimitiveShape::Box, paint, {{0.0f, y, 0.0f}, {0.06f, 0.1f, length}});
  }
  // Counts gaps; the loop's `<=` adds the closing picket. A length of 4 gives 8 gaps of 0.5 and 9
  // pickets from z = -2 to 2.
  const int pickets = static_cast<int>(std::floor(length / 0.45f));
  for (int i = 0; i <= pickets; ++i) {
    const float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(pickets);
    kit.Part(fence, "Picket", PrimitiveShape::Box, paint, {{0.0f, 0.5f, z}, {0.08f, 1.0f, 0.22f}});
    // Spans 1.0 to 1.16, standing exactly on the picket's top.
    kit.Part(fence, "Point", PrimitiveShape::Cone, paint,
             {{0.0f, 1.08f, z}, {0.08f, 0.16f, 0.22f}});
  }
}

}  // namespace content
