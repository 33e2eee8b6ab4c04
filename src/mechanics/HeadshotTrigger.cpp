/*
 * Turns a bullet-layer object's touch into one published special shot. Trigger and solid contacts
 * alike run through OnEnteredBy and OnLeftBy into Trigger, which then disables itself. A
 * projectile counts as it comes in, a ball as it goes out.
 */
#include "mechanics/HeadshotTrigger.h"

#include "core/EventBroker.h"
#include "mechanics/Ball.h"
#include "mechanics/IDestroyable.h"
#include "mechanics/Projectile.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

void SpecialShotTrigger::OnTriggerEnter(bp::Collider& other) {
  OnEnteredBy(other.Owner());
}

void SpecialShotTrigger::OnCollisionEnter(const bp::Collision& collision) {
  if (auto* other = collision.collider.Get()) OnEnteredBy(other->Owner());
}

void SpecialShotTrigger::OnTriggerExit(bp::Collider& other) {
  OnLeftBy(other.Owner());
}

void SpecialShotTrigger::OnCollisionExit(const bp::Collision& collision) {
  if (auto* other = collision.collider.Get()) OnLeftBy(other->Owner());
}

void SpecialShotTrigger::OnEnteredBy(const bp::GameObject& other) {
  if (other.Layer() != bp::Layers::kBullet) return;
  if (other.GetComponentInParent<Projectile>()) Trigger();
}

void SpecialShotTrigger::OnLeftBy(const bp::GameObject& other) {
  if (other.Layer() != bp::Layers::kBullet) return;
  const auto* ball = other.GetComponentInParent<Ball>();
  // A ball that went lifeless during the contact, by resting too long or meeting a shield, does
  // not count.
  if (ball && ball->canKill) Trigger();
}

void SpecialShotTrigger::Trigger() {
  if (!isEnabled) return;
  const auto* owner = Owner().GetComponentInParent<IDestroyable>();
  if (owner && owner->IsShooter()) return;
  isShot = true;
  // Cleared before publishing, so a contact caused by a subscriber cannot count a second time. A
  // shooter's own trigger returns above and stays enabled.
  isEnabled = false;
  Core::Events::EventBroker::Publish(MainGame::Shots::SpecialShotHit{static_cast<int>(trigger)});
  if (moneyTemplate) bp::Instantiate(moneyTemplate, GetTransform().Position());
}
