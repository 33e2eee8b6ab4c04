#pragma once
// A wide kill volume on a killing bullet that an AI shooter fires at a planned victim: the
// bullet flies just above the feet, where it can slip between a runner's legs, so the
// first character whose walking capsule the volume meets dies in the slow-motion close-up,
// the bullet paints where it met him and goes, and the fallen bodies round him are thrown
// clear. The shooter, anyone who can no longer die and, for a shot planned
// at someone, everyone else are left alone; a shield that is up takes the hit instead of
// its wearer.
//
// The bullet covers two metres a step, more than any trigger would see, so the volume is
// swept along the way the bullet went since the last step.

#include "platform/engine/Component.h"

namespace bp {
class Collider;
}
class IDestroyable;
class Projectile;

class ProjectileKillTrigger final : public bp::Component {
 public:
  void OnStart() override;
  void OnFixedStep() override;

  // Puts a kill volume of `radius` metres on `bullet`.
  static ProjectileKillTrigger& AttachTo(Projectile& bullet, float radius = kRadius);

  // Metres: wider than a runner's stride, narrower than the gap between two lanes.
  static constexpr float kRadius = 0.45f;
  float radius = kRadius;

 private:
  // Who `capsule` belongs to, when the bullet may harm him.
  IDestroyable* VictimOf(const bp::Collider* capsule) const;
  // The first capsule of someone who may still die on the way from `from` to `to`.
  bp::Collider* FirstVictimBetween(bp::Vec3 from, bp::Vec3 to) const;
  void Kill(bp::Collider& capsule);

  bp::Vec3 last{0.0f};
  bool done = false;
};
