#pragma once
// The egg nest's supply: every call makes a fresh egg. Eggs are unlimited.

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"

class Projectile;

class ThrowableResource final : public bp::Component {
 public:
  // A new egg at the nest; null when the template makes no Projectile.
  Projectile* GetThrowable();

  bp::Template throwableTemplate;
};
