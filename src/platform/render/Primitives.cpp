#include "platform/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/render/MeshBuilder.h"

namespace bp {
namespace {

constexpr std::array<Vec3, 6> kFaceNormals = {axis::Right, -axis::Right,  axis::Up,
                                              -axis::Up,   axis::Forward, -axis::Forward};

// A face of a box of half size 0.5 (its plane `depth` along the normal), as a grid over
// `coords` in both face directions. With a radius, points are pulled onto a box of
// rounded edges: the nearest point of the inner box plus radius along the way out.
void AddFace(MeshBuilder& builder, Vec3 normal, const std::vector<float>& coords, float depth,
             float radius) {
  const Vec3 u =
      std::abs(normal.y) > 0.5f ? axis::Right : glm::normalize(glm::cross(axis::Up, normal));
  const Vec3 v = glm::cross(normal, u);
  const float inner = 0.5f - radius;
  const auto n = static_cast<std::uint32_t>(coords.size());
  std::uint32_t first = 0;
  for (std::uint32_t j = 0; j < n; ++j) {
    for (std::uint32_t i = 0; i < n; ++i) {
      const Vec3 p = normal * depth + u * coords[i] + v * coords[j];
      Vertex vertex{p, normal, {coords[i] + 0.5f, coords[j] + 0.5f}};
      if (radius > 0.0f) {
        const Vec3 core = glm::clamp(p, Vec3{-inner}, Vec3{inner});
        vertex.normal = glm::normalize(p - core);
        vertex.position = core + vertex.normal * radius;
      }
      const std::uint32_t index = builder.AddVertex(vertex);
      if (i == 0 && j == 0) first = index;
    }
  }
  for (std::uint32_t j = 0; j + 1 < n; ++j) {
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      const std::uint32_t a = first + j * n + i;
      builder.AddQuad(a, a + 1, a + n + 1, a + n);
    }
  }
}

// Rings of a half sphere of radius 0.5 centred at height `centreY`, from angle
// `fromDegrees` to `toDegrees` of latitude.
void AppendCapRings(std::vector<LatheRing>& rings, float centreY, float fromDegrees,
                    float toDegrees, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float latitude = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) /
                                              static_cast<float>(steps)) *
                           kDegToRad;
    const Vec2 normal{std::cos(latitude), std::sin(latitude)};
    rings.push_back({0.5f * normal.x, centreY + 0.5f * normal.y, normal});
  }
}

}  // namespace

MeshPtr MakeBox() {
  MeshBuilder builder;
  for (const Vec3& normal : kFaceNormals) AddFace(builder, normal, {-0.5f, 0.5f}, 0.5f, 0.0f);
  return builder.Build("Box");
}

MeshPtr MakeRoundedBox(float radius, int edgeSteps) {
  radius = std::clamp(radius, 0.01f, 0.49f);
  edgeSteps = std::max(edgeSteps, 1);
  // Spaced so that each step turns the edge's normal by the same angle: a face holds half
  // of each quarter round, so the round has 8 x edgeSteps even sides a full turn.
  std::vector<float> coords;
  for (int i = 0; i <= edgeSteps; ++i) {
    const float turn =
        0.25f * kPi * static_cast<float>(edgeSteps - i) / static_cast<float>(edgeSteps);
    coords.push_back(-0.5f + radius * (1.0f - std::tan(turn)));
  }
  for (int i = edgeSteps; i >= 0; --i) coords.push_back(-coords[static_cast<std::size_t>(i)]);
  MeshBuilder builder;
  for (const Vec3& normal : kFaceNormals) AddFace(builder, normal, coords, 0.5f, radius);
  return builder.Build("RoundedBox");
}

MeshPtr MakePlane(int cells) {
  cells = std::max(cells, 1);
  std::vector<float> coords;
  for (int i = 0; i <= cells; ++i)
    coords.push_back(-0.5f + static_cast<float>(i) / static_cast<float>(cells));
  MeshBuilder builder;
  AddFace(builder, axis::Up, coords, 0.0f, 0.0f);
  return builder.Build("Plane");
}

MeshPtr MakeSphere(int segments, int rings) {
  std::vector<LatheRing> profile;
  AppendCapRings(profile, 0.0f, -90.0f, 90.0f, std::max(rings, 2));
  MeshBuilder builder;
  builder.AddLathe(profile, std::max(segments, 3));
  return builder.Build("Sphere");
}

MeshPtr MakeCapsule(int segments, int capRings) {
  std::vector<LatheRing> profile;
  AppendCapRings(profile, -0.5f, -90.0f, 0.0f, std::max(capRings, 1));
  AppendCapRings(profile, 0.5f, 0.0f, 90.0f, std::max(capRings, 1));
  MeshBuilder builder;
  builder.AddLathe(profile, std::max(segments, 3));
  return builder.Build("Capsule");
}

MeshPtr MakeCylinder(int segments) {
  segments = std::max(segments, 3);
  const std::array<LatheRing, 2> side = {LatheRing{0.5f, -1.0f, {1.0f, 0.0f}},
                                         LatheRing{0.5f, 1.0f, {1.0f, 0.0f}}};
  MeshBuilder builder;
  builder.AddLathe(side, segments);
  builder.AddDisc(0.5f, 1.0f, true, segments);
  builder.AddDisc(0.5f, -1.0f, false, segments);
  return builder.Build("Cylinder");
}

MeshPtr MakeCone(int segments) {
  segments = std::max(segments, 3);
  const Vec2 slope = glm::normalize(Vec2{1.0f, 0.5f});
  const std::array<LatheRing, 2> side = {LatheRing{0.5f, -0.5f, slope},
                                         LatheRing{0.0f, 0.5f, slope}};
  MeshBuilder builder;
  builder.AddLathe(side, segments);
  builder.AddDisc(0.5f, -0.5f, false, segments);
  return builder.Build("Cone");
}

bool HasDetails(PrimitiveShape shape) {
  return shape != PrimitiveShape::Box && shape != PrimitiveShape::Plane;
}

namespace {

// How each detail builds its shapes. Latitude steps are no coarser than the sides around,
// and spheres keep a ring on the equator, so a shape seen from the side is as round as
// from above. The finest is the shapes' full look.
struct DetailBuild {
  int segments;      // sides around the axis
  int sphereRings;   // latitude steps from pole to pole
  int capRings;      // latitude steps of each capsule cap
  int roundedSteps;  // steps of each half of a rounded edge; 0 leaves it square
};

constexpr std::array<DetailBuild, kPrimitiveDetails> kDetails = {{
    {4, 2, 1, 0},
    {8, 4, 2, 1},
    {12, 6, 3, 2},
    {16, 10, 5, 3},
}};

const DetailBuild& BuildOf(int detail) {
  return kDetails[static_cast<std::size_t>(std::clamp(detail, 0, kFinestDetail))];
}

MeshPtr MakeAtDetail(PrimitiveShape shape, int detail) {
  const DetailBuild& build = BuildOf(detail);
  switch (shape) {
    case PrimitiveShape::Box:
      return MakeBox();
    case PrimitiveShape::Sphere:
      return MakeSphere(build.segments, build.sphereRings);
    case PrimitiveShape::Capsule:
      return MakeCapsule(build.segments, build.capRings);
    case PrimitiveShape::Cylinder:
      return MakeCylinder(build.segments);
    case PrimitiveShape::Cone:
      return MakeCone(build.segments);
    case PrimitiveShape::Plane:
      return MakePlane();
    case PrimitiveShape::RoundedBox:
      return MakeRoundedBox(kRoundedBoxRadius, build.roundedSteps);
  }
  return MakeBox();
}

}  // namespace

int DetailSides(PrimitiveShape shape, int detail) {
  if (shape == PrimitiveShape::RoundedBox) return std::max(8 * BuildOf(detail).roundedSteps, 4);
  return BuildOf(detail).segments;
}

float OutlineError(PrimitiveShape shape, int detail) {
  if (shape == PrimitiveShape::RoundedBox && BuildOf(detail).roundedSteps == 0) {
    return std::sqrt(2.0f) - 1.0f;  // a square corner stands out of its round
  }
  return 1.0f - std::cos(kPi / static_cast<float>(DetailSides(shape, detail)));
}

MeshPtr PrimitiveMesh(PrimitiveShape shape, int detail) {
  detail = HasDetails(shape) ? std::clamp(detail, 0, kFinestDetail) : kFinestDetail;
  // Too small to show its rounding, a rounded box is a box, and shares the boxes' batch.
  if (shape == PrimitiveShape::RoundedBox && BuildOf(detail).roundedSteps == 0) {
    return PrimitiveMesh(PrimitiveShape::Box);
  }
  static std::mutex mutex;
  static std::map<std::pair<PrimitiveShape, int>, MeshPtr> cache;
  const std::scoped_lock lock(mutex);
  MeshPtr& mesh = cache[{shape, detail}];
  if (!mesh) mesh = MakeAtDetail(shape, detail);
  return mesh;
}

}  // namespace bp
