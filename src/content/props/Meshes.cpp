#include "content/props/Meshes.h"

#include <array>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {

constexpr int kSides = 20;

// The outline from the base to the mouth: (radius, height).
constexpr std::array<bp::Vec2, 10> kProfile = {{
    {0.16f, 0.0f},
    {0.18f, 0.03f},
    {0.18f, 0.5f},
    {0.165f, 0.58f},
    {0.11f, 0.67f},
    {0.065f, 0.75f},
    {0.055f, 0.9f},
    {0.07f, 0.92f},
    {0.07f, 0.96f},
    {0.05f, 0.97f},
}};

// Each ring's normal is square to the outline through its neighbours, so the glass shades
// smoothly round the shoulder.
std::vector<bp::LatheRing> Rings() {
  std::vector<bp::LatheRing> rings;
  for (std::size_t i = 0; i < kProfile.size(); ++i) {
    const bp::Vec2 before = kProfile[i == 0 ? 0 : i - 1];
    const bp::Vec2 after = kProfile[i + 1 == kProfile.size() ? i : i + 1];
    const bp::Vec2 along = after - before;
    rings.push_back({kProfile[i].x, kProfile[i].y, glm::normalize(bp::Vec2{along.y, -along.x})});
  }
  return rings;
}

bp::MeshPtr Build() {
  bp::MeshBuilder builder;
  const std::vector<bp::LatheRing> rings = Rings();
  builder.AddLathe(rings, kSides);
  builder.AddDisc(kProfile.front().x, kProfile.front().y, false, kSides);
  builder.AddDisc(kProfile.back().x, kProfile.back().y, true, kSides);
  return builder.Build("Bottle");
}

}  // namespace

bp::MeshPtr BottleMesh() {
  static const bp::MeshPtr mesh = Build();
  return mesh;
}

bp::MeshPtr SmoothCylinderMesh() {
  static const bp::MeshPtr mesh = bp::MakeCylinder(64);
  return mesh;
}

}  // namespace content
