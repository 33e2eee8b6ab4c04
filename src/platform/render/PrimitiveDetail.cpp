#include "platform/render/PrimitiveDetail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace bp {
namespace {

constexpr float kOutlineTolerancePixels = 1.0f;

float LargestRadiusAt(PrimitiveShape shape, int detail) {
  return kOutlineTolerancePixels / OutlineError(shape, detail);
}

}  // namespace

float CurveRadius(PrimitiveShape shape, const Mat4& model) {
  const float x = glm::length(Vec3(model[0]));
  const float y = glm::length(Vec3(model[1]));
  const float z = glm::length(Vec3(model[2]));
  switch (shape) {
    case PrimitiveShape::Cylinder:
    case PrimitiveShape::Cone:
      return 0.5f * std::max(x, z);
    case PrimitiveShape::RoundedBox:
      return kRoundedBoxRadius * std::max({x, y, z});
    case PrimitiveShape::Box:
    case PrimitiveShape::Plane:
      return 0.0f;
    case PrimitiveShape::Sphere:
    case PrimitiveShape::Capsule:
      break;
  }
  return 0.5f * std::max({x, y, z});
}

int DetailForScreenRadius(PrimitiveShape shape, float radiusPixels) {
  for (int detail = 0; detail < kFinestDetail; ++detail) {
    if (radiusPixels <= LargestRadiusAt(shape, detail)) return detail;
  }
  return kFinestDetail;
}

float RoundedEdgeError(float a, float b, int detail) {
  const float longer = std::max(a, b);
  const float shorter = std::min(a, b);
  if (shorter <= 0.0f) return 0.0f;
  const int sides = DetailSides(PrimitiveShape::RoundedBox, detail);
  // A square corner is never farther from its round than the round's shorter axis.
  if (sides == 4)
    return std::min(shorter, OutlineError(PrimitiveShape::RoundedBox, detail) * longer);
  // The stretch that makes the round an ellipse scales each side's gap by how it scales the
  // side's normal; the side next to the long axis keeps the most.
  const float half = kPi / static_cast<float>(sides);
  const float along = std::cos(half) / longer;
  const float across = std::sin(half) / shorter;
  return (1.0f - std::cos(half)) / std::sqrt(along * along + across * across);
}

namespace {

// Pixels per world unit where each of the box's edges, along axis 0, 1 and 2, comes nearest.
// An edge's round fills a band inward of it, so the band's four long lines are all looked at.
std::array<float, 3> EdgePixels(const Mat4& model, const SegmentPixels& pixelsAlong) {
  std::array<float, 3> pixels{};
  const float inner = 0.5f - kRoundedBoxRadius;
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3;
    const int j = (k + 2) % 3;
    for (const float ui : {-0.5f, -inner, inner, 0.5f}) {
      for (const float uj : {-0.5f, -inner, inner, 0.5f}) {
        Vec3 from{0.0f};
        from[i] = ui;
        from[j] = uj;
        Vec3 to = from;
        from[k] = -0.5f;
        to[k] = 0.5f;
        const float seen =
            pixelsAlong(Vec3(model * Vec4(from, 1.0f)), Vec3(model * Vec4(to, 1.0f)));
        pixels[static_cast<std::size_t>(k)] = std::max(pixels[static_cast<std::size_t>(k)], seen);
      }
    }
  }
  return pixels;
}

}  // namespace

int RoundedBoxDetail(const Mat4& model, const SegmentPixels& pixelsAlong) {
  const Vec3 round =
      kRoundedBoxRadius *
      Vec3{glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))};
  const std::array<float, 3> pixels = EdgePixels(model, pixelsAlong);
  for (int detail = 0; detail < kFinestDetail; ++detail) {
    bool fits = true;
    for (int k = 0; k < 3; ++k) {
      const float error = RoundedEdgeError(round[(k + 1) % 3], round[(k + 2) % 3], detail);
      fits = fits && error * pixels[static_cast<std::size_t>(k)] <= kOutlineTolerancePixels;
    }
    if (fits) return detail;
  }
  return kFinestDetail;
}

float PixelsPerUnit(const Mat4& projection, float depth, int heightPixels) {
  if (depth <= 1e-3f) return std::numeric_limits<float>::infinity();
  return projection[1][1] * 0.5f * static_cast<float>(heightPixels) / depth;
}

}  // namespace bp
