/*
 * Axis-aligned box tests, worked per component; a point exactly on a face counts as inside.
 */
#include "platform/physics/PhysicsTypes.h"

namespace bp {

bool Bounds::Contains(Vec3 point) const {
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
  return glm::clamp(point, min, max);
}

}  // namespace bp
