#include "mechanics/LaunchArc.h"

#include <cmath>

namespace {
constexpr float kGravity = 9.81f;
// The range of the steepest kick the main player may aim, in metres.
constexpr float kSteepestRange = 66.13711f;
}  // namespace

std::vector<bp::Vec3> LaunchArc(const ArcInputs& in, int resolution) {
  const std::vector<bp::Vec3> still{bp::Vec3(0.0f)};
  if (resolution <= 0 || in.gravityY >= 0.0f || in.verticalSpeed <= 0.0f) return still;
  const float step = (2.0f * in.verticalSpeed / -in.gravityY) / static_cast<float>(resolution);
  const float scale = std::abs(in.heightScale) > 1e-6f ? in.heightScale : 1.0f;
  const float forward = in.speed * std::cos(in.pitchDegrees * bp::kDegToRad);
  std::vector<bp::Vec3> points{bp::Vec3(0.0f)};
  for (int i = 0; i < resolution; ++i) {
    const float t = step * static_cast<float>(i);
    const bp::Vec3 point{0.0f, 0.5f * in.gravityY * t * t, forward * t};
    if (point.z < 0.0f) return still;
    points.push_back(point / scale);
  }
  return points;
}

float KickFactor(bp::Vec3 velocity) {
  const float range = velocity.z * 2.0f * velocity.y / kGravity;
  // A negative range has no ninth root in floats; such a kick keeps its speed.
  if (range <= 0.0f) return 1.0f;
  return std::pow(range / kSteepestRange, 1.0f / 9.0f);
}
