#pragma once
// A walking capsule moved by game code, not by forces. It is a collider: triggers see it,
// and dynamic bodies bump into it. It stays upright whatever the object's rotation.
//
// Move sweeps the capsule along a displacement and slides along what it meets; it never
// ends inside static geometry it swept into. SimpleMove moves for one frame at a velocity
// (its vertical part ignored) plus the gravity fallen so far; falling speed resets on
// ground. Colliders under the controller's own object (its ragdoll parts) are ignored.

#include "platform/physics/Collider.h"

namespace bp {

namespace physics_internal {
struct QueryFilter;
}

class CharacterController final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  // Total height, caps included.
  float Height() const { return height_; }
  void SetHeight(float height);
  // Steepest walkable slope, in degrees.
  float SlopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees);
  // Gap kept between the capsule and what it touches.
  float SkinWidth() const { return skinWidth_; }

  // Moves by `displacement` with slide. Returns whether the capsule stands on ground.
  bool Move(Vec3 displacement);
  // One frame (Time::Delta) at `velocity` along the ground, with gravity. Returns grounded.
  bool SimpleMove(Vec3 velocity);
  bool IsGrounded() const { return grounded_; }
  // The controller's velocity over its last move.
  Vec3 Velocity() const { return velocity_; }

  std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const override;
  bool CanJoinBody() const override { return false; }
  bool MovesItself() const override { return true; }
  bool StaysUpright() const override { return true; }

 private:
  // One sweep-and-slide pass; returns the position reached.
  Vec3 Slide(Vec3 from, Vec3 displacement, const physics_internal::QueryFilter& filter);
  bool ProbeGround(Vec3 at, const physics_internal::QueryFilter& filter);
  void PlaceAt(Vec3 position);

  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.02f;
  float fallSpeed_ = 0.0f;
  bool grounded_ = false;
  Vec3 velocity_{0.0f};
};

}  // namespace bp
