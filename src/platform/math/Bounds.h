#pragma once
// An axis-aligned box, shared by meshes (local bounds) and colliders (world bounds).

#include "platform/math/Math.h"

namespace bp {

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return (max - min) * 0.5f; }
  bool Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  // The point of the box nearest to `point` (the point itself when inside).
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
};

}  // namespace bp
