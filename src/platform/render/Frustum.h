#pragma once
// The six planes of a view-projection (perspective or orthographic), to skip what a pass
// cannot see. Tests are conservative: a sphere that only grazes a corner counts as seen.

#include <array>
#include <optional>
#include <utility>

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace bp {

// A sphere around a mesh drawn at `model`: its local bounds' centre and corner distance,
// scaled by the largest scale of the matrix.
struct BoundingSphere {
  Vec3 center{0.0f};
  float radius = 0.0f;
};
BoundingSphere WorldSphere(const Bounds& localBounds, const Mat4& model);

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Intersects(const BoundingSphere& sphere) const;
  // Whether the sphere, moved any distance along `direction`, would touch the frustum: a
  // shadow caster outside the view matters only when its shadow can fall into it.
  bool IntersectsSwept(const BoundingSphere& sphere, Vec3 direction) const;
  // The part of the segment from `a` to `b` inside the frustum, if any.
  std::optional<std::pair<Vec3, Vec3>> Clip(Vec3 a, Vec3 b) const;

 private:
  std::array<Vec4, 6> planes_{};  // xyz inward normal, w offset; normalised
};

}  // namespace bp
