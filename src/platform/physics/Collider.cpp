/*
 * Shared behaviour of the colliders: setters store a value and have the physics world refresh the
 * shape, while enabling or disabling the component joins or leaves that world. The registered
 * flag, the shape and the body live in a separate state object, which the methods here read.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace bp {

// The header only forward-declares the state type, so it is created and destroyed here, where it
// is complete.
Collider::Collider() : state_(std::make_unique<physics_internal::ColliderState>()) {}

Collider::~Collider() {
  BP_ASSERT(!state_->registered, "a collider leaves the world before it is freed");
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
  if (!physics_internal::AcceptFinite(center, "collider centre", Owner().Name())) return;
  center_ = center;
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
  return state_->body.Get();
}

Bounds Collider::GetBounds() const {
  if (!state_->shape) {
    const Vec3 at = GetTransform().Position();
    return {at, at};
  }
  btVector3 min;
  btVector3 max;
  state_->shape->getAabb(physics_internal::ShapeWorldTransform(*this), min, max);
  return {physics_internal::FromBt(min), physics_internal::FromBt(max)};
}

void Collider::OnEnable() {
  PhysicsWorld::Instance().AddCollider(*this);
}

void Collider::OnDisable() {
  PhysicsWorld::Instance().RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  // Outside the world the new value is only stored.
  if (state_->registered) PhysicsWorld::Instance().RefreshCollider(*this);
}

}  // namespace bp
