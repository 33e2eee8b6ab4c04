#pragma once
// The bubble round a character that stops one projectile for its wearer and is then used
// up: the main player loses his shield power-up, an AI its shield in the level data.

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Layers.h"

class Shield final : public bp::Component {
 public:
  // Not the walking capsules' layer, which bullets pass.
  static constexpr int kLayer = bp::Layers::kDefault;

  // A bullet entering the bubble is stopped there, unless its wearer is the one shooting.
  void OnTriggerEnter(bp::Collider& other) override;
  // The projectile stopped at `point`: the hit effect, then the shield is gone.
  void Absorb(bp::Vec3 point);

  bp::Template onHitEffect;
};
