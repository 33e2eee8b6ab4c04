/*
 * Collects vertices and triangle indices in two growing arrays, then hands both to a new mesh. The
 * shape methods note where their own run of vertices begins and count their indices from there, so
 * several shapes can go into one builder. Lathes and discs take their edge directions from the
 * same helper, so a disc with a lathe's radius and segment count lines up with its rim.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace bp {
namespace {

// Direction of a lathe segment's edge around Y; segment 0 faces +Z.
Vec2 AroundY(int segment, int segments) {
  const float angle = 2.0f * kPi * static_cast<float>(segment) / static_cast<float>(segments);
  return {std::sin(angle), std::cos(angle)};  // (x, z)
}

}  // namespace

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void MeshBuilder::AddLathe(std::span<const LatheRing> rings, int segments) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  // One column more than there are sides: the last repeats the first one's place but has u = 1
  // instead of 0, so the texture does not run backwards across the closing side.
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const LatheRing& ring = rings[r];
    for (int s = 0; s <= segments; ++s) {
      const Vec2 dir = AroundY(s, segments);
      Vertex v;
      v.position = {dir.x * ring.radius, ring.y, dir.y * ring.radius};
      v.normal = glm::normalize(Vec3{dir.x * ring.normal.x, ring.normal.y, dir.y * ring.normal.x});
      v.uv = {static_cast<float>(s) / static_cast<float>(segments),
              static_cast<float>(r) / static_cast<float>(rings.size() - 1)};
      AddVertex(v);
    }
  }
  // A band that closes on a point (a pole or an apex) is a fan: its quads' other halves
  // would have no area, yet cost as much to draw.
  constexpr float kPoint = 1e-6f;
  for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
    const bool lowIsPoint = std::abs(rings[r].radius) < kPoint;
    const bool highIsPoint = std::abs(rings[r + 1].radius) < kPoint;
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // With first = 0, 4 segments (5 columns), r = 0 and s = 1, low is 1 and high is 6, giving
      // triangles (1, 2, 7) and (1, 7, 6).
      const std::uint32_t low = first + r * columns + s;
      const std::uint32_t high = low + columns;
      if (!lowIsPoint) AddTriangle(low, low + 1, high + 1);
      if (!highIsPoint) AddTriangle(low, high + 1, high);
    }
  }
}

void MeshBuilder::AddDisc(float radius, float y, bool facingUp, int segments) {
  const Vec3 normal{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
  const std::uint32_t centre = AddVertex({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (int s = 0; s < segments; ++s) {
    const Vec2 dir = AroundY(s, segments);
    AddVertex(
        {{dir.x * radius, y, dir.y * radius}, normal, {0.5f + dir.x * 0.5f, 0.5f + dir.y * 0.5f}});
  }
  for (int s = 0; s < segments; ++s) {
    const std::uint32_t a = first + static_cast<std::uint32_t>(s);
    // The last side wraps to the first rim vertex: with 8 segments, s = 7 gives 0. No repeated
    // column is needed, as the uv follows the position.
    const std::uint32_t b = first + static_cast<std::uint32_t>((s + 1) % segments);
    if (facingUp) {
      AddTriangle(centre, a, b);
    } else {
      // Swapped order turns the winding over, so the face points down like its normal.
      AddTriangle(centre, b, a);
    }
  }
}

MeshPtr MeshBuilder::Build(std::string name) {
  // Both arrays are moved out, so the builder no longer holds the geometry after this.
  return std::make_shared<const Mesh>(std::move(name), std::move(vertices_), std::move(indices_));
}

}  // namespace bp
