#pragma once
// The bubble round a character that stops one projectile for its wearer and is then used
// up: the main player loses his shield power-up, an AI its shield in the level data.
//
// A projectile reaches it two ways, and both use it up once: entering the bubble, or
// touching the wearer while the bubble is up (BasePlayer::ShieldTakesHit), whichever the
// physics step reports first.

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Layers.h"

class Shield final : public bp::Component {
 public:
  // Not the walking capsules' layer, which bullets pass.
  static constexpr int kLayer = bp::Layers::kDefault;

  // A projectile that can still harm entering the bubble is stopped there, unless its
  // wearer is the one shooting. A ball waiting for its kick or gone lifeless passes, and so
  // does a shot planned at someone else.
  void OnTriggerEnter(bp::Collider& other) override;
  // The projectile stopped at `point`: the hit effect, then the shield is gone.
  void Absorb(bp::Vec3 point);

  bp::Template onHitEffect;
};
