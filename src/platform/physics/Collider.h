#pragma once
// The base of every collider. A collider joins the physics world while it is enabled on an
// active object. Non-trigger colliders on a rigid body's object or its children become
// part of that body (the nearest enabled Rigidbody up the hierarchy); the rest are static
// and follow their transform when game code moves them. Triggers report contacts but never
// push; they follow their transform too.
//
// Sizes are in the object's local space and scale with its world scale. A child
// collider's offset inside its body is taken when it joins, so move child colliders by
// moving the body.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsTypes.h"

class btCollisionShape;

namespace bp {

class Rigidbody;
namespace physics_internal {
struct ColliderState;
}

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape from the object's origin, in local space.
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);

  // The body this collider moves with, if any.
  Rigidbody* AttachedRigidbody() const;
  // World-space box around the shape (empty at the object's position while not in the world).
  Bounds GetBounds() const;
  Vec3 ClosestPointOnBounds(Vec3 point) const { return GetBounds().ClosestPoint(point); }

  physics_internal::ColliderState& State() const { return *state_; }
  // Builds the Bullet shape for a world scale; the centre is applied by the world.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const = 0;
  // Whether a body up the hierarchy takes this collider into its compound.
  virtual bool CanJoinBody() const { return !trigger_; }
  // Moves by itself (a character controller): touches static colliders and triggers.
  virtual bool MovesItself() const { return false; }
  // Ignores the object's rotation (a character controller's capsule stays upright).
  virtual bool StaysUpright() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Call after a size changes: the world rebuilds the shape.
  void ShapeChanged();

 private:
  std::unique_ptr<physics_internal::ColliderState> state_;
  Vec3 center_{0.0f};
  bool trigger_ = false;
};

}  // namespace bp
