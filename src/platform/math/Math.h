#pragma once
// The world's conventions, written once: Y up, +Z forward, +X right; angles in degrees;
// a positive yaw turns clockwise seen from above (+Z towards +X); Euler angles apply
// roll (Z), then pitch (X), then yaw (Y). No other file does its own trigonometry.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bp {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace axis

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline Quat IdentityRotation() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation of `degrees` about `axisOfRotation` (normalised here); positive is clockwise
// when looking along the axis.
Quat AngleAxis(float degrees, Vec3 axisOfRotation);

// Rotation from Euler angles in degrees: x = pitch, y = yaw, z = roll.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
  return Euler(angles.x, angles.y, angles.z);
}

// Euler angles (pitch, yaw, roll) in degrees, each in [0, 360), that rebuild the rotation.
Vec3 EulerAngles(Quat rotation);

// Rotation whose forward (+Z) looks along `forward` and whose up is as close to `up` as
// possible. A zero forward gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = axis::Up);

// Unsigned angle between two directions in degrees, [0, 180]; 0 for a zero vector.
float Angle(Vec3 from, Vec3 to);

// Signed angle from `from` to `to` about `axisOfRotation`, (-180, 180]; positive when the
// turn is clockwise looking along the axis (so about Up, +Z to +X is +90).
float SignedAngle(Vec3 from, Vec3 to, Vec3 axisOfRotation);

// Shortest difference between two angles, in (-180, 180].
float DeltaAngle(float current, float target);

// Moves the window [min, max] by whole turns to the turn containing `angle`, then clamps:
// with c = (min + max) / 2 - 180 and k = floor((angle - c) / 360) * 360, the angle clamped
// to [k + min, k + max].
float ClampAngle(float angle, float min, float max);

// Linear interpolation; t is clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
// Spherical interpolation of rotations; t clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
// Turns from a to b by heading and tilt, so the horizon never rolls on the way, when
// neither rolls itself (a top-down view included); otherwise as Slerp.
Quat LevelSlerp(Quat a, Quat b, float t);

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
float Clamp01(float value);

// The world direction `rotation` turns +Z, +X, +Y into.
inline Vec3 ForwardOf(Quat rotation) {
  return rotation * axis::Forward;
}
inline Vec3 RightOf(Quat rotation) {
  return rotation * axis::Right;
}
inline Vec3 UpOf(Quat rotation) {
  return rotation * axis::Up;
}

// A translation-rotation-scale matrix (column vectors, as glm).
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

bool IsFinite(float value);
bool IsFinite(Vec3 value);
bool IsFinite(Quat value);

}  // namespace bp
