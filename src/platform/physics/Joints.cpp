/*
 * Keeps each joint's settings and makes a Bullet constraint from them when Build is called with
 * both bodies. Build works out one joint frame as seen from each body, and the subclass's
 * MakeConstraint turns the two frames into its kind of constraint and applies its limits. The
 * setters do not touch a built constraint: an active joint is taken out of the world and added
 * again instead.
 */
#include "platform/physics/Joints.h"

#include <btBulletDynamicsCommon.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletBridge.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bp {

using physics_internal::ToBt;

namespace {

// The shortest turn taking direction `from` onto `to` (both unit length).
Quat TurnBetween(Vec3 from, Vec3 to) {
  Vec3 pivot = glm::cross(from, to);
  // Parallel directions have no cross product to turn about. For opposite ones any perpendicular
  // axis will do: from +X to -X, |x| is 1, so Up is crossed instead of Right, which would give
  // zero again.
  if (glm::length(pivot) < 1e-6f) {
    if (glm::dot(from, to) > 0.0f) return IdentityRotation();
    pivot = glm::cross(from, std::abs(from.x) < 0.9f ? axis::Right : axis::Up);
  }
  return AngleAxis(Angle(from, to), pivot);
}

}  // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Release() {
  constraint_.reset();
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  LimitsChanged();
}

void Joint::SetAnchor(Vec3 anchor) {
  if (!physics_internal::AcceptFinite(anchor, "joint anchor", Owner().Name())) return;
  anchor_ = anchor;
  LimitsChanged();
}

void Joint::SetAxis(Vec3 axis) {
  // A zero axis cannot be normalised, and TurnBetween needs unit length; the old axis stays.
  if (!physics_internal::AcceptFinite(axis, "joint axis", Owner().Name()) ||
      glm::length(axis) < 1e-6f) {
    return;
  }
  axis_ = glm::normalize(axis);
  LimitsChanged();
}

void Joint::Build(btRigidBody& self, btRigidBody& connected) {
  // The frame turns the constraint's own axis onto ours; the connected side's frame is the
  // same place seen from the connected body, so the joint starts at rest.
  const Quat turn = TurnBetween(FrameAxis(), axis_);
  const btTransform frameSelf = ToBt(anchor_, turn);
  // Without rotation, self at x = 3 with an anchor at 0.5 puts the joint at world 3.5; for a
  // connected body at x = 1 that is 2.5 in its own space.
  const btTransform frameConnected =
      connected.getWorldTransform().inverse() * self.getWorldTransform() * frameSelf;
  constraint_ = MakeConstraint(self, connected, frameSelf, frameConnected);
}

void Joint::OnEnable() {
  PhysicsWorld::Instance().AddJoint(*this);
}

void Joint::OnDisable() {
  PhysicsWorld::Instance().RemoveJoint(*this);
}

void Joint::LimitsChanged() {
  // Rebuilt with the new values at the next step.
  if (!IsActiveAndEnabled()) return;
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.RemoveJoint(*this);
  world.AddJoint(*this);
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
  if (!IsFinite(minDegrees) || !IsFinite(maxDegrees)) return;
  // Bullet reads a low limit above the high one as no limit, so (30, -60) is stored as -60 to 30.
  min_ = std::min(minDegrees, maxDegrees);
  max_ = std::max(minDegrees, maxDegrees);
  LimitsChanged();
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(
    btRigidBody& self, btRigidBody& connected, const btTransform& frameSelf,
    const btTransform& frameConnected) const {
  auto hinge = std::make_unique<btHingeConstraint>(self, connected, frameSelf, frameConnected);
  hinge->setLimit(min_ * kDegToRad, max_ * kDegToRad);
  return hinge;
}

void ConeTwistJoint::SetLimits(float swingDegrees, float twistDegrees) {
  if (!IsFinite(swingDegrees) || !IsFinite(twistDegrees)) return;
  swing_ = std::abs(swingDegrees);
  twist_ = std::abs(twistDegrees);
  LimitsChanged();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::MakeConstraint(
    btRigidBody& self, btRigidBody& connected, const btTransform& frameSelf,
    const btTransform& frameConnected) const {
  auto joint = std::make_unique<btConeTwistConstraint>(self, connected, frameSelf, frameConnected);
  // Equal spans on both swing axes make the cone round; Bullet takes radians.
  joint->setLimit(swing_ * kDegToRad, swing_ * kDegToRad, twist_ * kDegToRad);
  return joint;
}

}  // namespace bp
