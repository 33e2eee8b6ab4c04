/*
 * Implements the rotation, angle and interpolation helpers on top of glm, working in degrees and
 * converting to radians just around the trigonometric calls. Wrap360 normalises angles for
 * EulerAngles and DeltaAngle, and LevelSlerp combines both of those with Euler. Near-zero lengths
 * are caught before they are divided by, so degenerate input gives the identity, zero or the
 * target rather than NaN. No state is kept between calls.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace bp {
namespace {

constexpr float kEpsilon = 1e-6f;

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0 to keep
  // the result in [0, 360).
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

// AngleAxis about a unit axis, without measuring it. An angle of exactly +0 gives the
// identity without its sine and cosine, bit for bit what they would give (-0 would not).
Quat TurnAbout(float degrees, Vec3 unitAxis) {
  if (degrees == 0.0f && !std::signbit(degrees)) return IdentityRotation();
  return glm::angleAxis(degrees * kDegToRad, unitAxis);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axisOfRotation) {
  const float length = glm::length(axisOfRotation);
  if (length < kEpsilon) return IdentityRotation();
  return glm::angleAxis(degrees * kDegToRad, axisOfRotation / length);
}

Quat Euler(float pitch, float yaw, float roll) {
  // EulerAngles reads its matrix elements assuming this product order, so the two must change
  // together.
  return TurnAbout(yaw, axis::Up) * TurnAbout(pitch, axis::Right) * TurnAbout(roll, axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
  // R = Ry(yaw) * Rx(pitch) * Rz(roll): forward = (sin y cos p, -sin p, cos y cos p).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // glm indexes the column first, so m[2] is the rotated forward. Rounding can push the element
  // just past 1, where asin would give NaN.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  // Beyond about 89.2 degrees of pitch, cos p is so small that both arguments of each atan2 below
  // nearly vanish and yaw and roll can't be told apart.
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold roll into yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(pitch * kRadToDeg), Wrap360(yaw * kRadToDeg), Wrap360(roll * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < kEpsilon) return IdentityRotation();
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < kEpsilon) {
    // Forward parallel to up: pick any perpendicular right.
    r = glm::cross(std::abs(f.y) < 0.9f ? axis::Up : axis::Forward, f);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Angle(Vec3 from, Vec3 to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < kEpsilon) return 0.0f;
  return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axisOfRotation) {
  const float unsignedAngle = Angle(from, to);
  // Opposite vectors have a zero cross product, so a half turn comes out as +180.
  const float side = glm::dot(axisOfRotation, glm::cross(from, to));
  return side < 0.0f ? -unsignedAngle : unsignedAngle;
}

Quat LevelSlerp(Quat a, Quat b, float t) {
  constexpr float kLevelRoll = 0.5f;  // degrees
  const Vec3 from = EulerAngles(a);
  const Vec3 to = EulerAngles(b);
  const auto rolls = [](const Vec3& angles) {
    return std::abs(DeltaAngle(0.0f, angles.z)) > kLevelRoll;
  };
  // Measured through DeltaAngle, a roll of 359.8 counts as 0.2 degrees and stays level.
  if (rolls(from) || rolls(to)) return Slerp(a, b, t);
  return Euler(from.x + DeltaAngle(from.x, to.x) * t, from.y + DeltaAngle(from.y, to.y) * t, 0.0f);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  float delta = Wrap360(target - current);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float ClampAngle(float angle, float min, float max) {
  const float centre = (min + max) / 2.0f - 180.0f;
  // For the window [-30, 60] centre is -165, so an angle of 350 gives one turn and is clamped to
  // [330, 420]: it stays 350, not -10.
  const float turn = std::floor((angle - centre) / 360.0f) * 360.0f;
  return std::clamp(angle, turn + min, turn + max);
}

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}
float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
  if (std::abs(b - a) < kEpsilon) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

Quat Slerp(Quat a, Quat b, float t) {
  return glm::slerp(a, b, Clamp01(t));
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself avoids overshoot and lets callers arrive exactly.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance < kEpsilon) return target;
  return current + delta / distance * maxDistance;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // Points are scaled first, then rotated, then translated.
  Mat4 m = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

bool IsFinite(float value) {
  return std::isfinite(value);
}
bool IsFinite(Vec3 value) {
  return IsFinite(value.x) && IsFinite(value.y) && IsFinite(value.z);
}
bool IsFinite(Quat value) {
  return IsFinite(value.x) && IsFinite(value.y) && IsFinite(value.z) && IsFinite(value.w);
}

}  // namespace bp
