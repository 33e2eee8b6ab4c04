#pragma once
// Accumulates vertices and triangles; used by the procedural primitives and the ribbon
// geometry of lines and trails.

#include <span>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace bp {

// One point of a profile revolved around Y: radius, height and the profile's normal
// in the (radius, height) plane.
struct LatheRing {
  float radius;
  float y;
  Vec2 normal;
};

class MeshBuilder {
 public:
  std::uint32_t AddVertex(const Vertex& vertex);
  // Corners in order around the quad, so that cross(b - a, c - a) points outwards.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Revolves consecutive rings (bottom to top) into a smooth band of `segments` sides.
  void AddLathe(std::span<const LatheRing> rings, int segments);
  // A flat disc at height y facing up (or down).
  void AddDisc(float radius, float y, bool facingUp, int segments);

  MeshPtr Build(std::string name);

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace bp
