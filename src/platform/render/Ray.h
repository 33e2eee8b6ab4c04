#pragma once
// A half-line from an origin along a unit direction.

#include "platform/math/Math.h"

namespace bp {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace bp
