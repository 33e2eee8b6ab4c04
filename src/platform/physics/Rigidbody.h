#pragma once
// A body moved by the physics world. Its colliders are the non-trigger colliders on its
// object and on children without a body of their own. A dynamic body writes its pose to
// the transform after every step; a kinematic one follows its transform. Moving the
// transform of a dynamic body from game code teleports it.
//
// Values set before the body joins the world are kept and applied when it does. Bad
// values (NaN, infinite) are refused with an error and the body keeps its last state.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace bp {

namespace physics_internal {
struct RigidbodyState;
}

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);  // kilograms, at least 0.0001
  bool IsKinematic() const { return kinematic_; }
  // Switching to dynamic starts the body at rest.
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // Linear and angular damping, per second (0 = none).
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDrag);
  CollisionDetection CollisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetection mode);

  // Units per second.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // Radians per second about each world axis.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 angularVelocity);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  // The body's world pose; setting it teleports the body and its transform.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);

  bool IsSleeping() const;
  void WakeUp();

  physics_internal::RigidbodyState& State() const { return *state_; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // Applies the stored settings to the Bullet body (after joining, or a change).
  void ApplySettings();
  void ApplyMotionSettings();
  bool InWorld() const;

  std::unique_ptr<physics_internal::RigidbodyState> state_;
  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  CollisionDetection detection_ = CollisionDetection::Discrete;
  // Kept until the body joins the world.
  Vec3 pendingVelocity_{0.0f};
  Vec3 pendingAngularVelocity_{0.0f};
};

}  // namespace bp
