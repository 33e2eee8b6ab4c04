/*
 * Decides what each contact does to a projectile: stop at a surface, slip past a limb it may not
 * harm, be used up by a shield, or kill. OnFixedStep keeps the velocity of flight, because by the
 * time a collision is reported the physics has already changed the body's own; SlipPast and
 * PushLimbsNear work from that copy. A kill runs through Hit, which marks special shots, pushes
 * limbs, may ask for the kill cam and ends in PaintAndDestroySelf. The flags isHit, dead and
 * lastBulletReported keep the kill, the destruction and the last bullet's notice from happening
 * twice.
 */
#include "mechanics/Projectile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "core/EventBroker.h"
#include "core/RandomChoice.h"
#include "mechanics/HeadshotTrigger.h"
#include "mechanics/IDestroyable.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "progress/GameDataX.h"

namespace {

constexpr float kFirstSearchRadius = 0.1f;
constexpr float kSearchRadiusStep = 0.5f;
// Past this the search gives up: nothing with a body lies near the hit.
constexpr float kLargestSearchRadius = 3.0f;

void SpawnEffect(const bp::Template& effect, bp::Vec3 at, bp::Quat rotation) {
  if (!effect) return;
  bp::Destroy(bp::Instantiate(effect, at, rotation), Projectile::kEffectSeconds);
}

bp::Quat LookingFromTo(bp::Vec3 from, bp::Vec3 to) {
  const bp::Vec3 direction = to - from;
  return glm::length(direction) > 1e-6f ? bp::LookRotation(direction) : bp::IdentityRotation();
}

}  // namespace

void Projectile::OnCreate() {
  rigidbody = GetComponent<bp::Rigidbody>();
  if (useDecal) ChooseColor();
}

void Projectile::ChooseColor() {
  // Without colours to choose from, `color` keeps its value and the body and trail are left
  // untinted.
  if (colors.empty()) return;
  // Paint is looks only.
  color = Core::Utils::tamsel::ListExtensions::GetRandom(colors, bp::Random::Cosmetic())
              .WithAlpha(1.0f);
  auto* body = GetComponentInChildren<bp::MeshRenderer>();
  if (body && tintBody) body->GetMaterial().SetColor(bp::material_property::kBaseColor, color);
  if (auto* trail = GetComponentInChildren<bp::TrailRenderer>()) {
    std::vector<bp::ColorKey> keys = trail->colorGradient.ColorKeys();
    for (auto& key : keys) key.color = color;
    // The alpha keys are passed back unchanged, so the trail fades as before and just its colours
    // change.
    trail->colorGradient.SetKeys(std::move(keys), trail->colorGradient.AlphaKeys());
  }
}

void Projectile::OnFixedStep() {
  // After a hit the body is kinematic, so reading it again would lose the velocity of flight.
  if (isHit) return;
  if (auto* body = rigidbody.Get()) previousVelocity = body->Velocity();
}

void Projectile::OnDestroy() {
  // Covers a last bullet that ends without touching a surface or a victim.
  LastBulletCheck();
}

void Projectile::Die() {
  if (dead) return;
  dead = true;
  bp::Destroy(Owner());
}

void Projectile::LastBulletCheck() {
  if (orderFromEnd != 0 || lastBulletReported) return;
  // A bullet reports its end once, however many places it could end in.
  lastBulletReported = true;
  Core::Events::EventBroker::Publish(MainGame::Shots::LastBulletLanded{});
}

void Projectile::OnCollisionEnter(const bp::Collision& collision) {
  bp::Collider* other = collision.collider.Get();
  if (!other || dead) return;
  // Without contact points, the reverse of the projectile's forward stands in for the surface
  // normal.
  const bp::Vec3 normal =
      collision.contacts.empty() ? -GetTransform().Forward() : collision.contacts.front().normal;
  const bool onRagdoll = ragdollLayer.Contains(other->Owner().Layer());
  // Whatever is not on ragdollLayer is a surface and ends the flight. A limb met while canKill is
  // false is passed by instead.
  if (!onRagdoll || !canKill) {
    if (onRagdoll) {
      SlipPast(*other);
      return;
    }
    LastBulletCheck();
    PaintAndDestroySelf(other->ClosestPointOnBounds(GetTransform().Position()),
                        other->GetTransform(), normal);
    return;
  }
  auto* victim = other->Owner().GetComponentInParent<IDestroyable>();
  if (!victim || !MayHarm(*victim)) {
    SlipPast(*other);
    return;
  }
  // A projectile that has killed but lives on, as after a hit without contact points, kills no one
  // else.
  if (isHit) {
    LastBulletCheck();
    return;
  }
  const bp::Vec3 at =
      collision.contacts.empty() ? GetTransform().Position() : collision.contacts.front().point;
  if (victim->ShieldTakesHit(at)) {
    // No paint or impact effect here; a last bullet still reports its end through OnDestroy.
    Die();
    return;
  }
  Hit(*victim, collision);
}

bool Projectile::MayHarm(const IDestroyable& victim) const {
  if (!victim.CanDie() || victim.IsShooter()) return false;
  if (!meantFor) return true;
  // The interface knows nothing of game objects, so the cast crosses over to the component behind
  // it; a victim that is not a component is refused.
  const auto* character = dynamic_cast<const bp::Component*>(&victim);
  return character && IsMeantFor(character->Owner());
}

bool Projectile::WantsTheKillCam() const {
  return orderFromEnd == 0 || GameDataX::Constants::OneKillToWin();
}

void Projectile::Hit(IDestroyable& victim, const bp::Collision& collision) {
  isHit = true;
  // Stopped and made a trigger before anything else, so that it no longer shoves the body it has
  // struck.
  if (auto* body = rigidbody.Get()) body->SetKinematic(true);
  if (auto* own = GetComponent<bp::Collider>()) own->SetTrigger(true);
  victim.Die();
  // The steps below need a contact point. Without one the victim still dies, but the projectile is
  // not destroyed here.
  if (collision.contacts.empty()) return;
  const bp::Vec3 contact = collision.contacts.front().point;
  MarkSpecialShotsAt(contact);
  PushLimbsNear(contact);
  LastBulletCheck();
  if (WantsTheKillCam()) {
    if (auto* player = dynamic_cast<bp::Component*>(&victim)) {
      Core::Events::EventBroker::Publish(MainGame::Shots::KillCamRequested{&player->Owner()});
    }
  }
  bp::Collider* hitCollider = collision.collider.Get();
  // Checked again because handlers of the events above may have removed the collider or ended the
  // projectile.
  if (!hitCollider || dead) return;
  PaintAndDestroySelf(hitCollider->ClosestPointOnBounds(GetTransform().Position()),
                      hitCollider->GetTransform(), collision.contacts.front().normal);
}

void Projectile::MarkSpecialShotsAt(bp::Vec3 point) {
  // Triggers are asked for explicitly, since the special-shot zones are triggers and a query may
  // be set to skip them.
  const auto touched = bp::Physics::OverlapSphere(point, kSpecialShotReach, bp::LayerMask::All(),
                                                  bp::QueryTriggers::Collide);
  for (bp::Collider* collider : touched) {
    if (auto* special = collider->Owner().GetComponent<SpecialShotTrigger>()) special->Trigger();
  }
}

void Projectile::SlipPast(const bp::Collider& limb) {
  auto* body = rigidbody.Get();
  // With no recorded direction there is no line to follow, so the collision's result stands.
  if (!body || glm::length(previousVelocity) < 1e-4f) return;
  const bp::Vec3 along = glm::normalize(previousVelocity);
  const bp::Vec3 at = body->Position();
  const bp::Bounds box = limb.GetBounds();
  // Where the line of flight leaves the limb's box.
  float exit = std::numeric_limits<float>::infinity();
  // The nearest exit face wins. From the origin along (0.6, 0, 0.8), with box faces at x = 0.3 and
  // z = 0.8, the exits lie at 0.5 and 1.0, so the flight leaves the box after 0.5. An axis it
  // hardly moves along is skipped, which avoids dividing by almost zero.
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < 1e-6f) continue;
    const float face = along[axis] > 0.0f ? box.max[axis] : box.min[axis];
    exit = std::min(exit, (face - at[axis]) / along[axis]);
  }
  // Negative when the body is already beyond the box; it then moves by the margin alone.
  if (!std::isfinite(exit) || exit < 0.0f) exit = 0.0f;
  body->SetPosition(at + along * (exit + kSlipMargin));
  body->SetVelocity(previousVelocity);
}

void Projectile::PushLimbsNear(bp::Vec3 point) {
  std::vector<bp::Collider*> limbs;
  // Tries 0.1, 0.6, 1.1, 1.6, 2.1 and 2.6 m and stops at the first radius holding a limb with a
  // body, so a close hit pushes just the nearest limbs.
  for (float radius = kFirstSearchRadius; radius <= kLargestSearchRadius;
       radius += kSearchRadiusStep) {
    limbs = bp::Physics::OverlapSphere(point, radius, ragdollLayer);
    const bool anyBody = std::any_of(limbs.begin(), limbs.end(), [](bp::Collider* limb) {
      return limb->AttachedRigidbody() != nullptr;
    });
    if (anyBody) break;
  }
  std::set<std::string> pushed;
  for (bp::Collider* limb : limbs) {
    bp::Rigidbody* body = limb->AttachedRigidbody();
    // Limbs are told apart by object name: one with several colliders is pushed once, and equally
    // named limbs of two characters share a single push.
    if (!body || !pushed.insert(limb->Owner().Name()).second) continue;
    body->AddForce(previousVelocity * kImpactForce * impactMultiplier);
  }
}

void Projectile::PaintAndDestroySelf(bp::Vec3 contactPoint, bp::Transform& other, bp::Vec3 normal) {
  const bp::Vec3 from = GetTransform().Position();
  if (useDecal) {
    PaintDecal(contactPoint, other, normal);
  } else {
    LeaveTrail();
  }
  if (useImpactEffect) SpawnEffect(impactEffect, contactPoint, LookingFromTo(from, contactPoint));
  Die();
}

void Projectile::PaintDecal(bp::Vec3 contactPoint, bp::Transform& other, bp::Vec3 normal) {
  if (!decalCube) return;
  // Parented to what was hit, so the mark moves along with it.
  bp::GameObject& decal = bp::Instantiate(decalCube, contactPoint, bp::IdentityRotation(), &other);
  bp::Transform& placed = decal.GetTransform();
  if (glm::length(normal) > 1e-6f) placed.SetRotation(bp::LookRotation(normal));
  // The decal keeps its own size whatever the scale of what it sticks to.
  const bp::Vec3 parentScale = glm::max(glm::abs(other.LossyScale()), bp::Vec3(1e-4f));
  // Under a parent of scale 2, a decal of scale 1 and decalSize 1 gets the local scale 0.5 and so
  // appears at 1. The lower bound above prevents a division by zero.
  placed.SetLocalScale(placed.LocalScale() / parentScale * decalSize);
  if (auto* renderer = decal.GetComponentInChildren<bp::MeshRenderer>()) {
    renderer->GetMaterial().SetColor(bp::material_property::kColor, color);
  }
}

void Projectile::LeaveTrail() {
  if (GetTransform().ChildCount() == 0) return;
  bp::Transform* trail = GetTransform().Child(0);
  // Detached so that it outlives the projectile, which Die destroys right after this. It then
  // stays for the longest particle lifetime or the ribbon's time; with neither component the delay
  // is zero.
  trail->SetParent(nullptr);
  float lifetime = 0.0f;
  if (auto* particles = trail->Object().GetComponent<bp::ParticleSystem>()) {
    lifetime = particles->main.startLifetime.max;
  } else if (auto* ribbon = trail->Object().GetComponent<bp::TrailRenderer>()) {
    ribbon->emitting = false;
    lifetime = ribbon->time;
  }
  bp::Destroy(trail->Object(), lifetime);
}
