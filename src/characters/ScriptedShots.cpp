#include "characters/ScriptedShots.h"

#include "characters/Shield.h"
#include "mechanics/Projectile.h"
#include "mechanics/ProjectileKillTrigger.h"
#include "mechanics/Rifle.h"
#include "mechanics/WeaponHolder.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr bp::Vec3 kForward = bp::axis::Forward;
constexpr bp::Vec3 kUp = bp::axis::Up;
// Metres along a scripted bullet's way searched for a shield: past its target.
constexpr float kShieldSearch = 4.0f;

struct Flight {
  bp::Vec3 from;
  bp::Vec3 towards;
};

Flight FlightOf(ShotKind kind, bp::Vec3 target, bp::Vec3 offset) {
  switch (kind) {
    case ShotKind::Kill:
      return {target - kForward + kUp * 0.5f, target + kUp * 0.5f};
    case ShotKind::Miss:
      return {target - 2.0f * kForward + offset + kUp * 0.5f, target + 2.0f * kForward + offset};
    case ShotKind::DodgedOver:
      return {target - kForward + kUp * 0.5f, target + 2.0f * kForward + kUp * 0.25f};
    case ShotKind::DodgedUnder:
      break;
  }
  return {target - 2.0f * kForward + 1.5f * kUp, target + 2.0f * kForward + 1.5f * kUp};
}

// A scripted bullet starts a step from its target, too fast for a bubble's trigger to see
// it go in: a shield on its way stops it before it flies.
bool StoppedByAShield(bp::Vec3 from, bp::Vec3 direction) {
  const auto hit =
      bp::Physics::Raycast(from, direction, kShieldSearch, bp::LayerMask::Of(Shield::kLayer),
                           bp::QueryTriggers::Collide);
  bp::Collider* collider = hit ? hit->collider.Get() : nullptr;
  auto* shield = collider ? collider->Owner().GetComponent<Shield>() : nullptr;
  if (!shield) return false;
  shield->Absorb(hit->point);
  return true;
}

}  // namespace

Projectile* FireScriptedShot(ShotKind kind, bp::Vec3 target, bp::Vec3 offset) {
  const Rifle* rifle = bp::FindFirst<Rifle>(true);
  // Outside the rifle rounds no gun model has been built yet: a holder builds one.
  if (!rifle) {
    if (auto* holder = bp::FindFirst<WeaponHolder>(true)) rifle = holder->GetCurrentWeapon(true);
  }
  if (!rifle || !rifle->projectile) {
    bp::Log::Warning("[AIPlayer] no rifle in the scene to take a bullet from; the shot is lost");
    return nullptr;
  }
  const Flight flight = FlightOf(kind, target, offset);
  const bp::Vec3 direction = glm::normalize(flight.towards - flight.from);
  if (StoppedByAShield(flight.from, direction)) return nullptr;
  // Turned a degree about its axis, as the thrower does, so trails do not line up.
  const bp::Quat facing = bp::LookRotation(direction) * bp::Euler(0.0f, 0.0f, 1.0f);
  bp::GameObject& spawned = bp::Instantiate(rifle->projectile, flight.from, facing);
  auto* bullet = spawned.GetComponent<Projectile>();
  if (!bullet) return nullptr;
  bullet->canKill = kind == ShotKind::Kill;
  if (bullet->canKill) ProjectileKillTrigger::AttachTo(*bullet);
  if (auto* body = bullet->rigidbody.Get()) body->AddForce(direction * kScriptedShotForce);
  return bullet;
}
