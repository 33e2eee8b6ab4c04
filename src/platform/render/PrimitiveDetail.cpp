#include "platform/render/PrimitiveDetail.h"

#include <algorithm>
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
      return 0.15f * std::max({x, y, z});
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

float PixelsPerUnit(const Mat4& projection, float depth, int heightPixels) {
  if (depth <= 1e-3f) return std::numeric_limits<float>::infinity();
  return projection[1][1] * 0.5f * static_cast<float>(heightPixels) / depth;
}

}  // namespace bp
