#include "characters/SeatPlacement.h"

namespace SeatPlacement {

bp::Vec3 SeatPosition(bp::Vec3 bottle, int characterCount, int index, float height) {
  const int n = characterCount > 0 ? characterCount : 1;
  // Five sit wider apart so that the small circle does not look crowded.
  const float radius = static_cast<float>(n) / (2.0f * bp::kPi) * (n == 5 ? 1.5f : 1.0f);
  const float degrees = 360.0f / static_cast<float>(n) * static_cast<float>(index);
  const bp::Vec3 offset = bp::Euler(0.0f, degrees, 0.0f) * bp::axis::Forward * radius;
  return {bottle.x + offset.x, height, bottle.z + offset.z};
}

bp::Quat FacingBottle(bp::Vec3 seat, bp::Vec3 bottle) {
  return bp::LookRotation(bp::Vec3(bottle.x - seat.x, 0.0f, bottle.z - seat.z));
}

}  // namespace SeatPlacement
