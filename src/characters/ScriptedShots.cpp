/*
 * Aims a real rifle so that its projectile meets a moving target at the planned height, then marks
 * the projectile with the plan's outcome. The muzzle must be locked before the shot, and the marks
 * can only follow it, since Shoot creates the projectile.
 */
#include "characters/ScriptedShots.h"

#include "mechanics/Projectile.h"
#include "mechanics/ProjectileKillTrigger.h"
#include "mechanics/Rifle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

constexpr bp::Vec3 kUp = bp::axis::Up;

bp::Vec3 MuzzleOf(const Rifle& gun) {
  const bp::GameObject* muzzle = gun.muzzle.Get();
  return (muzzle ? muzzle->GetTransform() : gun.GetTransform()).Position();
}

}  // namespace

bp::Vec3 PlannedPoint(const PlannedShot& shot) {
  switch (shot.kind) {
    case ShotKind::Kill:
      return shot.target + kUp * 0.5f;
    case ShotKind::Miss:
      return shot.target + shot.offset + kUp * 0.5f;
    case ShotKind::DodgedOver:
      return shot.target + kUp * 0.25f;
    case ShotKind::DodgedUnder:
      break;
  }
  return shot.target + kUp * 1.5f;
}

Projectile* FireScriptedShot(Rifle& gun, const PlannedShot& shot) {
  const bp::Vec3 from = MuzzleOf(gun);
  const bp::Vec3 planned = PlannedPoint(shot);
  // Where the target will be when the bullet gets there: the force acts for one physics
  // step on a bullet of about a kilogram.
  const float speed = kScriptedShotForce * bp::Time::FixedStep();
  // With a physics step of 0.02 s the speed is 100 m/s: a point 20 m away takes 0.2 s, so a target
  // running at 3 m/s is led by 0.6 m.
  const float flight = glm::distance(from, planned) / speed;
  bp::Vec3 lead = shot.targetVelocity * flight;
  // Height belongs to the plan alone; a jump must not lift the aim.
  lead.y = 0.0f;
  gun.LockMuzzleAt(planned + lead, false);
  Projectile* bullet = gun.Shoot(false, kScriptedShotForce, false);
  if (!bullet) return nullptr;
  bullet->canKill = shot.kind == ShotKind::Kill;
  // Set for harmless shots too, because shields consult it to let bullets planned at others pass.
  bullet->meantFor = shot.victim;
  if (bullet->canKill) ProjectileKillTrigger::AttachTo(*bullet);
  return bullet;
}
