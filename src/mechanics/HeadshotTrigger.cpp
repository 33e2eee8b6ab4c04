/*
 * Turns a touch into one published special shot. Trigger and solid contacts both end in
 * OnTouchedBy, which passes on only bullet-layer objects with a Projectile on them or on a parent.
 */
#include "mechanics/HeadshotTrigger.h"

#include "core/EventBroker.h"
#include "mechanics/IDestroyable.h"
#include "mechanics/Projectile.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

void SpecialShotTrigger::OnTriggerEnter(bp::Collider& other) {
  OnTouchedBy(other.Owner());
}

void SpecialShotTrigger::OnCollisionEnter(const bp::Collision& collision) {
  if (auto* other = collision.collider.Get()) OnTouchedBy(other->Owner());
}

void SpecialShotTrigger::OnTouchedBy(const bp::GameObject& other) {
  if (other.Layer() != bp::Layers::kBullet) return;
  if (other.GetComponentInParent<Projectile>()) Trigger();
}

void SpecialShotTrigger::Trigger() {
  if (!isEnabled) return;
  const auto* owner = Owner().GetComponentInParent<IDestroyable>();
  // Leaves before the flags change, so a hit on the shooter does not use the trigger up.
  if (owner && owner->IsShooter()) return;
  isShot = true;
  // Cleared before publishing, so a handler that calls back here cannot count the shot twice.
  isEnabled = false;
  Core::Events::EventBroker::Publish(MainGame::Shots::SpecialShotHit{static_cast<int>(trigger)});
  if (moneyTemplate) bp::Instantiate(moneyTemplate, GetTransform().Position());
}
