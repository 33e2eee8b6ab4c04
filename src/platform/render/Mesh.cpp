/*
 * Takes over vertex and index arrays, measures their bounds, draws a fresh id and asserts that the
 * indices form whole triangles inside the vertex array.
 */
#include "platform/render/Mesh.h"

#include <atomic>

#include "platform/engine/Assert.h"

namespace bp {
namespace {

std::uint64_t NextMeshId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return {};
  // Starting from a real vertex, not from zero, keeps the origin out of the box of a mesh that
  // lies away from it.
  Bounds bounds{vertices.front().position, vertices.front().position};
  for (const Vertex& v : vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
  return bounds;
}

}  // namespace

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      bounds_(BoundsOf(vertices_)),
      id_(NextMeshId()) {
  BP_ASSERT(indices_.size() % 3 == 0, "a mesh is made of whole triangles");
  for (std::uint32_t index : indices_) {
    BP_ASSERT(index < vertices_.size(), "mesh index out of range");
  }
}

}  // namespace bp
