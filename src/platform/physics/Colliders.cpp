/*
 * Checks and stores the sizes of the box, sphere and capsule colliders and builds Bullet shapes
 * from them. Size setters pass values through Sane, keep them in local units and call
 * ShapeChanged. World scale enters only in MakeShape, so the stored sizes never contain it.
 */
#include "platform/physics/Colliders.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BulletBridge.h"

namespace bp {
namespace {

constexpr float kMinimumSize = 0.001f;

// A size that Bullet can take: finite and not vanishing.
float Sane(float value, std::string_view what, const Component& owner) {
  // NaN compares false with everything, so it needs the finite test; zero and negative sizes fail
  // the second one.
  if (!IsFinite(value) || value < kMinimumSize) {
    Log::Error("Collider on '{}': {} {} is not a usable size; using {}", owner.Owner().Name(), what,
               value, kMinimumSize);
    return kMinimumSize;
  }
  return value;
}

}  // namespace

void BoxCollider::SetSize(Vec3 size) {
  size_ = {Sane(size.x, "box width", *this), Sane(size.y, "box height", *this),
           Sane(size.z, "box depth", *this)};
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 worldScale) const {
  // Bullet wants half extents: size (2, 1, 4) at scale (1, 3, 1) gives (1, 1.5, 2).
  return std::make_unique<btBoxShape>(physics_internal::ToBt(size_ * worldScale * 0.5f));
}

void SphereCollider::SetRadius(float radius) {
  radius_ = Sane(radius, "sphere radius", *this);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 worldScale) const {
  // A Bullet sphere has one radius, so uneven scale takes the largest axis: 0.5 at scale (1, 2, 1)
  // becomes 1.
  const float scale = std::max({worldScale.x, worldScale.y, worldScale.z});
  return std::make_unique<btSphereShape>(radius_ * scale);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = Sane(radius, "capsule radius", *this);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = Sane(height, "capsule height", *this);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 worldScale) const {
  const auto axisIndex = static_cast<int>(direction_);
  const float along = worldScale[axisIndex];
  const float across = std::max(worldScale[(axisIndex + 1) % 3], worldScale[(axisIndex + 2) % 3]);
  // A capsule 2 tall with radius 0.5 along Y, at scale (1, 2, 1), keeps radius 0.5 and gets a
  // straight part of 4 - 1 = 3. A height below the diameter clamps it to 0, leaving a sphere.
  const float radius = radius_ * across;
  // Bullet's height is the straight part between the caps.
  const float straight = std::max(0.0f, height_ * along - 2.0f * radius);
  switch (direction_) {
    case CapsuleAxis::X:
      return std::make_unique<btCapsuleShapeX>(radius, straight);
    case CapsuleAxis::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, straight);
    case CapsuleAxis::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace bp
