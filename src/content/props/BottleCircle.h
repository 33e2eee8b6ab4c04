#pragma once
// The circle the round opens with: a round rug on the ground with the bottle lying in its
// middle, and the seats of the characters around it.
//
// The template's child "Bottle" is the pivot that spins about Y; the bottle's neck points
// along the pivot's +Z, so the pivot's forward is where the bottle points.

#include <string_view>
#include <vector>

#include "platform/engine/Instantiate.h"
#include "platform/render/Color.h"

namespace content {

inline constexpr std::string_view kBottlePivotName = "Bottle";
inline constexpr int kMaxSeats = 10;

struct CircleLook {
  bp::Color rug = bp::Color::Hex(0xE84A5F);
  bp::Color rugTrim = bp::Color::Hex(0xFFF3E0);
  bp::Color glass = bp::Color::Hex(0x39B26B);
};

// Fills `root` with the rug and the bottle.
void BuildBottleCircle(bp::GameObject& root, const CircleLook& look = {});
bp::Template BottleCircleTemplate(const CircleLook& look = {});

// Where a character of the circle stands and which way it faces (towards the centre).
struct SeatPose {
  bp::Vec3 position{0.0f};
  bp::Quat rotation = bp::IdentityRotation();
};

// count / 2π metres, half as far again for the smallest circle of 5.
float SeatRadius(int count);
// Seat `index` of `count` (1 to 10) lies `index` × 360 / count degrees of yaw from +Z:
// seat 0, the main player's, is on the course side of the bottle, at the front of the
// circle as the bottle views see it.
SeatPose SeatPlacement(int index, int count, bp::Vec3 centre = bp::Vec3(0.0f));
std::vector<SeatPose> SeatPlacements(int count, bp::Vec3 centre = bp::Vec3(0.0f));

}  // namespace content
