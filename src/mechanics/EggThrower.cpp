/*
 * Keeps the latest aim point and throws at it: a shot takes an egg from the supply found among the
 * nest's children, places it above the nest, turns it to the aim point and pushes it along its own
 * facing. Without a supply or an egg the shot does nothing.
 */
#include "mechanics/EggThrower.h"

#include "mechanics/Projectile.h"
#include "mechanics/ThrowableResource.h"
#include "mechanics/ThrowingBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

void EggThrower::OnCreate() {
  throwableResource = Owner().GetComponentInChildren<ThrowableResource>(true);
}

bp::Vec3 EggThrower::ReleasePoint() const {
  return GetTransform().Position() + bp::Vec3(0.0f, kReleaseHeight, 0.0f);
}

void EggThrower::Shoot() {
  auto* supply = throwableResource.Get();
  Projectile* egg = supply ? supply->GetThrowable() : nullptr;
  if (!egg) return;
  bp::Transform& flying = egg->GetTransform();
  const bp::Vec3 from = ReleasePoint();
  flying.SetPosition(from);
  // An aim point on the release point throws straight along the nest's facing.
  if (glm::distance(aimPoint, from) > 1e-4f) flying.LookAt(aimPoint);
  if (auto* body = egg->rigidbody.Get()) {
    // A kinematic body ignores forces, so it is freed before the push.
    body->SetKinematic(false);
    body->AddForce(flying.Forward() * ThrowingBehaviour::kThrowForce);
  }
}
