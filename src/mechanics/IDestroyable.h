#pragma once
// Something a bullet, ball or egg can eliminate. The characters implement it; the
// projectiles find it above the collider they touch and never need to know more.

class IDestroyable {
 public:
  virtual ~IDestroyable() = default;

  virtual void Die() = 0;
  // False once it can no longer be eliminated: dead already, or safe past the finish.
  virtual bool CanDie() const = 0;
  // The round's shooter: its own shots pass through it.
  virtual bool IsShooter() const = 0;
};
