#pragma once
// One way for an AI player to shoot a round, chosen by the level kind: the rifle by its
// plan, or a ball or an egg really aimed at a target.

#include "platform/engine/Routine.h"

class AIShooterRole {
 public:
  virtual ~AIShooterRole() = default;

  // At the firing spot, before the wait: takes up what it shoots with.
  virtual void Prepare() {}
  // Whether the round's tool is there; without it the plan is fired from the gun instead.
  virtual bool HasItsTool() const { return true; }
  // Shoots until its part of the round is done.
  virtual bp::Routine Shoot() = 0;
};
