#include "platform/render/Ribbon.h"

namespace bp {
namespace {

constexpr float kMinSegment = 1e-5f;

std::vector<std::size_t> DistinctPoints(std::span<const Vec3> points) {
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (kept.empty() || glm::distance(points[kept.back()], points[i]) > kMinSegment)
      kept.push_back(i);
  }
  return kept;
}

}  // namespace

void AppendRibbon(RibbonGeometry& geometry, std::span<const Vec3> points, Vec3 viewpoint,
                  const std::function<void(std::size_t, float&, Color&)>& style) {
  const std::vector<std::size_t> kept = DistinctPoints(points);
  if (kept.size() < 2) return;
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  Vec3 side{1.0f, 0.0f, 0.0f};
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const Vec3 p = points[kept[k]];
    const Vec3 before = points[kept[k == 0 ? 0 : k - 1]];
    const Vec3 after = points[kept[k + 1 == kept.size() ? k : k + 1]];
    const Vec3 across = glm::cross(after - before, viewpoint - p);
    // Seen end-on the ribbon has no side of its own; keep the last one.
    if (glm::length(across) > 1e-8f) side = glm::normalize(across);
    float width = 0.1f;
    Color color = Color::White();
    style(kept[k], width, color);
    const Vec3 offset = side * (width * 0.5f);
    geometry.vertices.push_back({p - offset, color.ToVec4()});
    geometry.vertices.push_back({p + offset, color.ToVec4()});
  }
  for (std::uint32_t k = 0; k + 1 < kept.size(); ++k) {
    const std::uint32_t a = first + k * 2;
    geometry.indices.insert(geometry.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace bp
