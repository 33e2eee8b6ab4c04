/*
 * Makes the rug and bottle at the start of a course, and works out where characters sit around
 * them. The look is passed down to both builders, and the template wraps the same build for later
 * use. The seat functions create no objects: they are plain arithmetic on an index, a count and a
 * centre, so the same inputs give the same poses.
 */
#include "content/props/BottleCircle.h"

#include "content/props/Meshes.h"
#include "content/props/PropKit.h"
#include "platform/engine/Assert.h"
#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::PrimitiveShape;

constexpr float kRugRadius = 0.95f;
// Thick enough to stand clear of any course's pad under the circle.
constexpr float kRugThickness = 0.08f;

void BuildRug(PropKit& kit, bp::Transform& root, const CircleLook& look) {
  const float across = kRugRadius * 2.0f;
  // Serves as both the centre height and the y scale, because the cylinder mesh is two units tall;
  // the rug then fills 0 to kRugThickness.
  const float half = kRugThickness * 0.5f;
  kit.MeshPart(root, "RugTrim", SmoothCylinderMesh(), look.rugTrim,
               {{0.0f, half, 0.0f}, {across, half, across}});
  // Each disc is raised 5 millimetres over the one before and is narrower, so the trim shows as a
  // rim of 0.08 and the centre stays visible.
  kit.MeshPart(root, "Rug", SmoothCylinderMesh(), look.rug,
               {{0.0f, half + 0.005f, 0.0f}, {across - 0.16f, half, across - 0.16f}});
  kit.MeshPart(root, "RugCentre", SmoothCylinderMesh(), look.rugTrim,
               {{0.0f, half + 0.01f, 0.0f}, {0.7f, half, 0.7f}});
}

void BuildBottle(PropKit& kit, bp::Transform& root, const CircleLook& look) {
  // Sits on the rug's top. Turning this group about Y spins glass, label and cap as one.
  bp::GameObject& pivot =
      kit.Group(root, std::string(kBottlePivotName), {0.0f, kRugThickness, 0.0f});
  // Lying on its side: pitching +90 turns the bottle's up (its neck) to the pivot's +Z,
  // centred on the pivot so that it spins about its middle.
  const float radius = kBottleBodyRadius * kBottleScale;
  const bp::Vec3 lying{90.0f, 0.0f, 0.0f};
  // Raised by the body's radius so that the bottle lies on the rug instead of through it, and
  // moved back along Z to bring its middle over the pivot. Label and cap are measured from here
  // towards the neck.
  const bp::Vec3 base{0.0f, radius, -0.45f * kBottleScale};
  kit.MeshPart(pivot.GetTransform(), "Glass", BottleMesh(), look.glass,
               {base, bp::Vec3{kBottleScale}, lying});
  kit.Part(pivot.GetTransform(), "Label", PrimitiveShape::Cylinder, bp::Color::Hex(0xFFF3E0),
           {base + bp::Vec3{0.0f, 0.0f, 0.3f * kBottleScale},
            {radius * 2.06f, 0.12f * kBottleScale, radius * 2.06f},
            lying});
  kit.Part(pivot.GetTransform(), "Cap", PrimitiveShape::Cylinder, bp::Color::Hex(0xF2C14E),
           {base + bp::Vec3{0.0f, 0.0f, 0.97f * kBottleScale},
            {0.15f * kBottleScale, 0.04f * kBottleScale, 0.15f * kBottleScale},
            lying});
}

}  // namespace

void BuildBottleCircle(bp::GameObject& root, const CircleLook& look) {
  PropKit kit;
  BuildRug(kit, root.GetTransform(), look);
  BuildBottle(kit, root.GetTransform(), look);
}

bp::Template BottleCircleTemplate(const CircleLook& look) {
  // Captures a copy of the look, so the template stays valid after the caller's own is gone.
  return [look](bp::GameObject& root) { BuildBottleCircle(root, look); };
}

float SeatRadius(int count) {
  // Makes the circumference count metres long, one metre of arc to a seat: 6 seats give a radius
  // of 0.95. Five are spread half as wide again, 1.19 instead of 0.80.
  const float radius = static_cast<float>(count) / (2.0f * bp::kPi);
  return count == 5 ? radius * 1.5f : radius;
}

SeatPose SeatPlacement(int index, int count, bp::Vec3 centre) {
  BP_ASSERT(count >= 1 && count <= kMaxSeats, "a circle seats 1 to 10 characters");
  BP_ASSERT(index >= 0 && index < count, "seat index within the circle");
  // Seat 0 is at yaw 0, straight out along +Z from the centre, and the rest follow in equal turns:
  // seat 2 of 5 is at 144 degrees. The count is checked first, as it divides here.
  const float yaw = 360.0f / static_cast<float>(count) * static_cast<float>(index);
  const bp::Vec3 outwards = bp::ForwardOf(bp::Euler(0.0f, yaw, 0.0f));
  SeatPose seat;
  seat.position = centre + outwards * SeatRadius(count);
  // Faces back along the line to the centre.
  seat.rotation = bp::LookRotation(-outwards);
  return seat;
}

std::vector<SeatPose> SeatPlacements(int count, bp::Vec3 centre) {
  std::vector<SeatPose> seats;
  seats.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) seats.push_back(SeatPlacement(i, count, centre));
  return seats;
}

}  // namespace content
