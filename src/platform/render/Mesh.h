#pragma once
// Triangle meshes on the CPU side. Backends upload a mesh once and keep it by its id;
// a mesh is immutable after creation, so it can be shared by any number of renderers.
//
// Winding: cross(b - a, c - a) points out of the surface (clockwise on screen when the
// face is seen from outside, the usual rule of a left-handed world).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace bp {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec2 uv{0.0f};
};

class Mesh {
 public:
  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::string& Name() const { return name_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const Bounds& LocalBounds() const { return bounds_; }
  // Unique for the life of the process; backends key their buffers by it.
  std::uint64_t Id() const { return id_; }

 private:
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::uint64_t id_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace bp
