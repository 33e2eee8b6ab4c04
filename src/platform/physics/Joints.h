#pragma once
// Joints between two rigid bodies, for ragdolls. A joint sits on the object of one body
// and names the connected body; it is built once both bodies are in the world, with its
// rest pose taken from how the two bodies stand at that moment. Connected bodies do not
// collide with each other.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace bp {

class Rigidbody;

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Rigidbody* ConnectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  // Where the joint sits, in the local space of this object's body.
  Vec3 Anchor() const { return anchor_; }
  void SetAnchor(Vec3 anchor);
  // The hinge axis, or the twist axis of a cone-twist joint, in local space.
  Vec3 Axis() const { return axis_; }
  void SetAxis(Vec3 axis);

  bool IsBuilt() const { return constraint_ != nullptr; }
  btTypedConstraint* Constraint() const { return constraint_.get(); }
  // Called by the world: builds the constraint between the two Bullet bodies.
  void Build(btRigidBody& self, btRigidBody& connected);
  void Release();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // `frameSelf` and `frameConnected` put the joint's axis along `FrameAxis()`.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(
      btRigidBody& self, btRigidBody& connected, const btTransform& frameSelf,
      const btTransform& frameConnected) const = 0;
  virtual Vec3 FrameAxis() const = 0;
  void LimitsChanged();

 private:
  std::unique_ptr<btTypedConstraint> constraint_;
  Ref<Rigidbody> connected_;
  Vec3 anchor_{0.0f};
  Vec3 axis_{axis::Right};
};

// Turns about one axis, between two angles in degrees (elbows, knees).
class HingeJoint final : public Joint {
 public:
  void SetLimits(float minDegrees, float maxDegrees);
  float MinAngle() const { return min_; }
  float MaxAngle() const { return max_; }

 private:
  std::unique_ptr<btTypedConstraint> MakeConstraint(
      btRigidBody& self, btRigidBody& connected, const btTransform& frameSelf,
      const btTransform& frameConnected) const override;
  Vec3 FrameAxis() const override { return axis::Forward; }
  float min_ = -90.0f;
  float max_ = 0.0f;
};

// Swings inside a cone around the axis and twists about it (shoulders, hips, neck).
class ConeTwistJoint final : public Joint {
 public:
  // Half-angles in degrees.
  void SetLimits(float swingDegrees, float twistDegrees);
  float SwingLimit() const { return swing_; }
  float TwistLimit() const { return twist_; }

 private:
  std::unique_ptr<btTypedConstraint> MakeConstraint(
      btRigidBody& self, btRigidBody& connected, const btTransform& frameSelf,
      const btTransform& frameConnected) const override;
  Vec3 FrameAxis() const override { return axis::Right; }
  float swing_ = 45.0f;
  float twist_ = 30.0f;
};

}  // namespace bp
