/*
 * Keeps a line's points, guards access to them by index and converts them to world space on
 * request.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace bp {

void LineRenderer::SetPositionCount(int count) {
  // A negative count would turn into a huge size_t, so it empties the line instead.
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vec3{0.0f});
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= PositionCount()) {
    Log::Warning("LineRenderer on '{}': point {} is outside its {} points", Owner().Name(), index,
                 PositionCount());
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vec3{0.0f};
  return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vec3> world;
  world.reserve(positions_.size());
  const Mat4 toWorld = GetTransform().LocalToWorld();
  // The w of 1 lets the object's translation apply, not just its rotation and scale.
  for (const Vec3& p : positions_) world.emplace_back(toWorld * Vec4(p, 1.0f));
  return world;
}

}  // namespace bp
