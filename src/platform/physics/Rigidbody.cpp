/*
 * Holds a body's settings and hands them to Bullet while the body is in the world. Outside it,
 * settings wait in their fields and velocities and forces gather in the pending ones, which
 * PhysicsWorld::AddBody applies on joining. ApplySettings redoes shape, flags and mass and ends in
 * ApplyMotionSettings, which covers damping, gravity and the continuous sweep. Both use the Bullet
 * body without a check, so they may be called only once it exists.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace bp {

using physics_internal::AcceptFinite;
using physics_internal::FromBt;
using physics_internal::ToBt;

namespace {

// Bullet treats zero mass as static, and AddForce divides by the mass, so it is kept above zero.
constexpr float kMinimumMass = 0.0001f;

// Drag as a per-second decay rate, in Bullet's damping terms.
float DampingFor(float drag) {
  // Bullet keeps (1 - damping) of the speed per second, so this leaves exp(-drag) of it: drag 1
  // gives a damping of about 0.63 and leaves 37% after a second, while drag 0 changes nothing.
  return 1.0f - std::exp(-std::max(0.0f, drag));
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<physics_internal::RigidbodyState>()) {}

Rigidbody::~Rigidbody() {
  BP_ASSERT(!state_->body, "a body leaves the world before it is freed");
}

bool Rigidbody::InWorld() const {
  return state_->body != nullptr;
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody::OnDisable() {
  PhysicsWorld::Instance().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  if (!IsFinite(mass)) {
    Log::Error("Rigidbody on '{}': refused a non-finite mass", Owner().Name());
    return;
  }
  mass_ = std::max(kMinimumMass, mass);
  if (InWorld()) ApplySettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // A change of mode drops all motion, in the world or out of it.
  pendingVelocity_ = Vec3(0.0f);
  pendingAngularVelocity_ = Vec3(0.0f);
  if (!InWorld()) return;
  state_->body->setLinearVelocity(btVector3(0, 0, 0));
  state_->body->setAngularVelocity(btVector3(0, 0, 0));
  state_->lastKinematicPosition = GetTransform().Position();
  // Setting the flags alone isn't enough: the body has to leave and re-enter the Bullet world.
  PhysicsWorld::Instance().RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (InWorld()) ApplyMotionSettings();
}

void Rigidbody::SetDrag(float drag) {
  // A non-finite value leaves the old drag in place; a negative one becomes 0.
  if (IsFinite(drag)) drag_ = std::max(0.0f, drag);
  if (InWorld()) ApplyMotionSettings();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  if (IsFinite(angularDrag)) angularDrag_ = std::max(0.0f, angularDrag);
  if (InWorld()) ApplyMotionSettings();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetection mode) {
  detection_ = mode;
  if (InWorld()) ApplyMotionSettings();
}

Vec3 Rigidbody::Velocity() const {
  return InWorld() ? FromBt(state_->body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (!AcceptFinite(velocity, "velocity", Owner().Name())) return;
  if (!InWorld()) {
    pendingVelocity_ = velocity;
    return;
  }
  state_->body->setLinearVelocity(ToBt(velocity));
  // Bullet doesn't move a sleeping body, so without this the new velocity would have no effect
  // until something else woke it.
  state_->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
  return InWorld() ? FromBt(state_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
  if (!AcceptFinite(angularVelocity, "angular velocity", Owner().Name())) return;
  if (!InWorld()) {
    pendingAngularVelocity_ = angularVelocity;
    return;
  }
  state_->body->setAngularVelocity(ToBt(angularVelocity));
  state_->body->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (!AcceptFinite(force, "force", Owner().Name()) || kinematic_) return;
  // Before joining the world a body has no step to spread a force over: it becomes the
  // velocity change of one fixed step.
  if (!InWorld()) {
    const float step =
        mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::FixedStep() : 1.0f;
    const float perMass =
        mode == ForceMode::Force || mode == ForceMode::Impulse ? 1.0f / mass_ : 1.0f;
    // With a fixed step of 0.02 s, a Force of 100 on a mass of 2 adds 100 * 0.02 * 0.5 = 1 unit/s.
    pendingVelocity_ += force * step * perMass;
    return;
  }
  btRigidBody& body = *state_->body;
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass when it integrates; multiplying here cancels that.
      body.applyCentralForce(ToBt(force * mass_));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      body.setLinearVelocity(body.getLinearVelocity() + ToBt(force));
      break;
  }
  body.activate(true);
}

// The transform is the body's pose after every step, and a teleport waits in it until the
// next step or query pushes it to Bullet.
Vec3 Rigidbody::Position() const {
  return GetTransform().Position();
}

Quat Rigidbody::Rotation() const {
  return GetTransform().Rotation();
}

void Rigidbody::SetPosition(Vec3 position) {
  if (AcceptFinite(position, "position", Owner().Name())) GetTransform().SetPosition(position);
}

void Rigidbody::SetRotation(Quat rotation) {
  if (!IsFinite(rotation)) {
    Log::Error("Physics: refused a non-finite rotation on '{}'", Owner().Name());
    return;
  }
  GetTransform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
  return InWorld() && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (InWorld()) state_->body->activate(true);
}

void Rigidbody::ApplySettings() {
  btRigidBody& body = *state_->body;
  // Bullet sweeps only convex bodies, so a lone centred shape is used bare, not compounded.
  btCollisionShape* shape = state_->compound.get();
  const btCompoundShape& compound = *state_->compound;
  if (compound.getNumChildShapes() == 1) {
    const btTransform& local = compound.getChildTransform(0);
    // Centred means within 0.00001 units of the origin (the length is squared) and practically
    // unrotated. The absolute value is taken because q and -q are the same rotation.
    if (local.getOrigin().length2() < 1e-10f &&
        std::abs(local.getRotation().getW()) > 1.0f - 1e-6f) {
      shape = const_cast<btCollisionShape*>(compound.getChildShape(0));
    }
  }
  if (body.getCollisionShape() != shape) body.setCollisionShape(shape);
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  btVector3 inertia(0, 0, 0);
  if (!kinematic_) {
    if (state_->children.empty()) {
      // An empty compound has no extent to work from, and Bullet won't turn a body whose inertia
      // is zero. A childless body borrows a sphere's instead: a mass of 10 gives 0.4 * 10 * 0.25 =
      // 1 per axis.
      btSphereShape(0.5f).calculateLocalInertia(mass_, inertia);
    } else {
      shape->calculateLocalInertia(mass_, inertia);
    }
  }
  // Mass 0 makes the inverse mass zero, so contacts can't push a kinematic body.
  body.setMassProps(kinematic_ ? 0.0f : mass_, inertia);
  // setMassProps changes only the local inertia; the world-space tensor has to be derived from it
  // again.
  body.updateInertiaTensor();
  // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION, and a body turned
  // dynamic could then never sleep.
  body.forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0.0f);
  ApplyMotionSettings();
}

void Rigidbody::ApplyMotionSettings() {
  btRigidBody& body = *state_->body;
  body.setDamping(DampingFor(drag_), DampingFor(angularDrag_));
  // With this flag set, Bullet doesn't overwrite the body's zero gravity when the body is added
  // again or the world's gravity changes.
  const int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  body.setFlags(useGravity_ ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  const Vec3 gravity = useGravity_ ? PhysicsWorld::Instance().Gravity() : Vec3(0.0f);
  body.setGravity(ToBt(gravity));
  // Stays 0 for discrete or childless bodies, and a zero threshold switches the sweep off.
  float radius = 0.0f;
  if (detection_ == CollisionDetection::Continuous && !state_->children.empty()) {
    btVector3 min;
    btVector3 max;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    // Half the thinnest side: bounds of 1 x 0.2 x 2 give 0.1, hence a threshold of 0.05 and a
    // swept sphere of 0.09, which fits inside the shape's bounds.
    radius = 0.5f * std::min({extent.x(), extent.y(), extent.z()});
  }
  // Bullet sweeps a sphere of this radius whenever the body moves further than it in a step.
  body.setCcdMotionThreshold(radius * 0.5f);
  body.setCcdSweptSphereRadius(radius * 0.9f);
}

}  // namespace bp
