/*
 * Appends viewpoint-facing geometry to a shared vertex and index list. New indices are offset by
 * the vertices already there, so many ribbons and dots can fill one buffer. EvenStops adds no
 * geometry itself; it yields positions at which a caller can place dots.
 */
#include "platform/render/Ribbon.h"

namespace bp {
namespace {

constexpr float kMinSegment = 1e-5f;
// Enough sides that a dot a few dozen pixels across still reads as round.
constexpr int kDotSides = 12;

// Returns indices rather than points, so that the style callback still gets the caller's
// numbering. Each point is measured against the last one kept, so a run of tiny steps still adds
// up to a new point.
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
    // At either end the missing neighbour is the point itself, so the direction comes from one
    // segment; in between it spans both, which turns the ribbon evenly through a corner.
    const Vec3 after = points[kept[k + 1 == kept.size() ? k : k + 1]];
    const Vec3 across = glm::cross(after - before, viewpoint - p);
    // Seen end-on the ribbon has no side of its own; keep the last one.
    if (glm::length(across) > 1e-8f) side = glm::normalize(across);
    float width = 0.1f;
    Color color = Color::White();
    // The width and colour set above stand if the callback leaves them alone.
    style(kept[k], width, color);
    const Vec3 offset = side * (width * 0.5f);
    geometry.vertices.push_back({p - offset, color.ToVec4()});
    geometry.vertices.push_back({p + offset, color.ToVec4()});
  }
  for (std::uint32_t k = 0; k + 1 < kept.size(); ++k) {
    const std::uint32_t a = first + k * 2;
    // Points k and k + 1 own vertices a to a + 3, in pairs. With first = 10 and k = 1, a is 12 and
    // the triangles are 12, 13, 15 and 12, 15, 14.
    geometry.indices.insert(geometry.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

std::vector<PolylineStop> EvenStops(std::span<const Vec3> points, float spacing) {
  float length = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  std::vector<PolylineStop> stops;
  if (spacing <= 0.0f || length <= kMinSegment) return stops;
  float walked = 0.0f;  // along the polyline to the start of segment i
  float next = 0.0f;    // where the next stop falls
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float segment = glm::distance(points[i - 1], points[i]);
    // The next stop carries over from segment to segment, so spacing holds around corners.
    // Segments of 1 and 1.5 with spacing 1 give stops at 0, 1 and 2; the last has t = 1 / 1.5 and
    // lies 0.8 along.
    for (; next <= walked + segment; next += spacing) {
      const float t = segment > kMinSegment ? (next - walked) / segment : 0.0f;
      stops.push_back({glm::mix(points[i - 1], points[i], t), next / length});
    }
    walked += segment;
  }
  return stops;
}

void AppendDot(RibbonGeometry& geometry, Vec3 centre, float diameter, Vec3 viewpoint, Color color) {
  Vec3 facing = viewpoint - centre;
  if (glm::length(facing) < 1e-6f) return;
  facing = glm::normalize(facing);
  // The helper must not be nearly parallel to the facing direction, or the cross product would
  // shrink to nothing and could not be normalized.
  const Vec3 helper = std::abs(facing.y) < 0.99f ? Vec3{0.0f, 1.0f, 0.0f} : Vec3{1.0f, 0.0f, 0.0f};
  const Vec3 right = glm::normalize(glm::cross(helper, facing)) * (diameter * 0.5f);
  const Vec3 up = glm::cross(facing, right);
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  geometry.vertices.push_back({centre, color.ToVec4()});
  for (int k = 0; k < kDotSides; ++k) {
    const float angle = 2.0f * kPi * static_cast<float>(k) / kDotSides;
    geometry.vertices.push_back(
        {centre + right * std::cos(angle) + up * std::sin(angle), color.ToVec4()});
  }
  for (std::uint32_t k = 0; k < kDotSides; ++k) {
    // The modulo closes the fan: the last triangle joins rim vertex 12 back to rim vertex 1.
    geometry.indices.insert(geometry.indices.end(),
                            {first, first + 1 + k, first + 1 + (k + 1) % kDotSides});
  }
}

}  // namespace bp
