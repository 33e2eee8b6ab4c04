/*
 * Culling tests against the planes of a view-projection matrix. The constructor extracts and
 * normalises the planes once, and each test then takes signed distances to them, positive on the
 * inner side.
 */
#include "platform/render/Frustum.h"

#include <algorithm>

namespace bp {

BoundingSphere WorldSphere(const Bounds& localBounds, const Mat4& model) {
  const float scale = std::max(
      {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  // With scales 1, 2 and 3 the radius grows by 3, so the sphere encloses the mesh however it is
  // turned.
  return {Vec3(model * Vec4(localBounds.Center(), 1.0f)),
          glm::length(localBounds.Extents()) * scale};
}

Frustum::Frustum(const Mat4& m) {
  // Clip space keeps -w <= x <= w, so row 3 plus or minus an axis row gives a plane. GLM stores
  // columns, hence the transpose.
  const Mat4 rows = glm::transpose(m);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<std::size_t>(axis * 2)] = rows[3] + rows[axis];
    planes_[static_cast<std::size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
  }
  // Unit normals make the dot products true distances, comparable with a radius.
  for (Vec4& plane : planes_) plane /= std::max(glm::length(Vec3(plane)), 1e-12f);
}

bool Frustum::Intersects(const BoundingSphere& sphere) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), sphere.center) + plane.w >= -sphere.radius;
  });
}

// Conservative: a plane rules the sphere out only when it lies outside it and moving on
// takes it no nearer.
bool Frustum::IntersectsSwept(const BoundingSphere& sphere, Vec3 direction) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), sphere.center) + plane.w >= -sphere.radius ||
           glm::dot(Vec3(plane), direction) > 0.0f;
  });
}

std::optional<std::pair<Vec3, Vec3>> Frustum::Clip(Vec3 a, Vec3 b) const {
  float enter = 0.0f;
  float leave = 1.0f;
  for (const Vec4& plane : planes_) {
    const float da = glm::dot(Vec3(plane), a) + plane.w;
    const float db = glm::dot(Vec3(plane), b) + plane.w;
    if (da < 0.0f && db < 0.0f) return std::nullopt;
    // Distances of -1 at `a` and 3 at `b` give -1 / -4 = 0.25, the fraction at which the segment
    // comes in.
    if (da < 0.0f) enter = std::max(enter, da / (da - db));
    if (db < 0.0f) leave = std::min(leave, da / (da - db));
  }
  // The segment passes a corner outside, leaving one plane before it enters another.
  if (enter > leave) return std::nullopt;
  return std::pair{a + (b - a) * enter, a + (b - a) * leave};
}

}  // namespace bp
