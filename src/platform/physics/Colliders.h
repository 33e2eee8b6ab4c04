#pragma once
// The primitive colliders. Defaults match a unit object:
// a 1×1×1 box, a sphere of radius 0.5, a capsule 2 tall with radius 0.5 along Y.

#include <memory>

#include "platform/physics/Collider.h"

namespace bp {

class BoxCollider final : public Collider {
 public:
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const override;

 private:
  Vec3 size_{1.0f};
};

class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const override;

 private:
  float radius_ = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  // Total height, caps included; never less than the diameter.
  float Height() const { return height_; }
  CapsuleAxis Direction() const { return direction_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(CapsuleAxis direction);
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace bp
