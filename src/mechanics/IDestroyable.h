#pragma once
// Something a bullet, ball or egg can eliminate. The characters implement it; the
// projectiles find it above the collider they touch and never need to know more.

#include "platform/math/Math.h"

class IDestroyable {
 public:
  virtual ~IDestroyable() = default;

  virtual void Die() = 0;
  // False once it can no longer be eliminated: dead already, or safe past the finish.
  virtual bool CanDie() const = 0;
  // The round's shooter: its own shots pass through it.
  virtual bool IsShooter() const = 0;
  // A shield that is up takes a hit meant for its wearer, at `point`, and is used up; a
  // projectile asks before it kills, so the shield wins whichever of the two it touched
  // first. False when no shield is up.
  virtual bool ShieldTakesHit(bp::Vec3 point) = 0;
};
