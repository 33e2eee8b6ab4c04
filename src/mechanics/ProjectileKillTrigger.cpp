#include "mechanics/ProjectileKillTrigger.h"

#include "core/EventBroker.h"
#include "mechanics/IDestroyable.h"
#include "mechanics/LimbThrow.h"
#include "mechanics/Projectile.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

ProjectileKillTrigger& ProjectileKillTrigger::AttachTo(Projectile& bullet, float radius) {
  auto& trigger = bullet.Owner().AddComponent<ProjectileKillTrigger>();
  trigger.radius = radius;
  trigger.last = bullet.GetTransform().Position();
  return trigger;
}

void ProjectileKillTrigger::OnStart() {
  last = GetTransform().Position();
}

IDestroyable* ProjectileKillTrigger::VictimOf(const bp::Collider* capsule) const {
  auto* victim = capsule ? capsule->Owner().GetComponentInParent<IDestroyable>() : nullptr;
  if (!victim) return nullptr;
  const auto* bullet = GetComponent<Projectile>();
  // Without a Projectile beside it the volume knows no planned target, so the plain rule applies:
  // not the shooter, and still able to die.
  const bool harmed = bullet ? bullet->MayHarm(*victim) : victim->CanDie() && !victim->IsShooter();
  return harmed ? victim : nullptr;
}

void ProjectileKillTrigger::OnFixedStep() {
  const auto* bullet = GetComponent<Projectile>();
  // A shield may have stopped the bullet after the last sweep: it is gone at the frame's end.
  if (done || (bullet && bullet->IsSpent())) return;
  const bp::Vec3 now = GetTransform().Position();
  bp::Collider* capsule = FirstVictimBetween(last, now);
  last = now;
  if (capsule) Kill(*capsule);
}

bp::Collider* ProjectileKillTrigger::FirstVictimBetween(bp::Vec3 from, bp::Vec3 to) const {
  const bp::LayerMask players = bp::LayerMask::Of(bp::Layers::kPlayer);
  // Someone already inside the volume is found first, even when the bullet has not moved and there
  // is no way to sweep.
  for (bp::Collider* touching : bp::Physics::OverlapSphere(from, radius, players)) {
    if (VictimOf(touching)) return touching;
  }
  const bp::Vec3 way = to - from;
  const float length = glm::length(way);
  if (length < 1e-5f) return nullptr;
  const auto hit = bp::Physics::SphereCast(from, radius, way / length, length, players);
  bp::Collider* met = hit ? hit->collider.Get() : nullptr;
  return VictimOf(met) ? met : nullptr;
}

void ProjectileKillTrigger::Kill(bp::Collider& capsule) {
  done = true;
  IDestroyable* victim = VictimOf(&capsule);
  if (!victim) return;
  auto* bullet = GetComponent<Projectile>();
  const bp::Vec3 at = capsule.ClosestPointOnBounds(GetTransform().Position());
  if (victim->ShieldTakesHit(at)) {
    if (bullet) bullet->Die();
    return;
  }
  // A close-up on a kill that does not decide the round would hold the rest of it in slow
  // motion on a body.
  auto* character = dynamic_cast<bp::Component*>(victim);
  if (character && bullet && bullet->WantsTheKillCam()) {
    Core::Events::EventBroker::Publish(MainGame::Shots::KillCamRequested{&character->Owner()});
  }
  const bp::Vec3 from = GetTransform().Position();
  victim->Die();
  if (bullet) {
    // Its work is done: the limbs it may still touch on its way out are left alone.
    bullet->canKill = false;
    bullet->PaintAndDestroySelf(at, capsule.GetTransform(), capsule.GetTransform().Up());
  }
  LimbThrow::ThrowFallenLimbsClear(from, bp::LayerMask::Of(bp::Layers::kRagdoll));
}
