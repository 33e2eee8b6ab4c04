#pragma once
// Where a seat lies on the circle round the bottle: radius n / 2π (× 1.5 for five), seat
// i at 360 / n × i degrees clockwise from +Z, facing the bottle.

#include "platform/math/Math.h"

namespace SeatPlacement {

// The centre of the circle (the bottle), set by whoever builds it; the world origin when
// none is set.
inline bp::Vec3 circleCentre{0.0f, 0.0f, 0.0f};
// Seats round the bottle: the characters in the current tournament, the main player
// included (5 to 10). The level data sets it.
inline int seatCount = 5;

bp::Vec3 SeatPosition(bp::Vec3 bottle, int characterCount, int index, float height);
bp::Quat FacingBottle(bp::Vec3 seat, bp::Vec3 bottle);

}  // namespace SeatPlacement
