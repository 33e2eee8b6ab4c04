#pragma once
// A glow behind a reward button: it turns about its forward axis once every 10 s and
// pulses between 1.1 and 0.9 of its size, for ever, from its creation. Disabled, it stops
// both and every other animation of its object; enabling it again does not restart them.

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

class GlowTurningAnimation final : public bp::Component {
 public:
  static constexpr float kTurnSeconds = 10.0f;
  static constexpr float kPulseSeconds = 1.0f;
  static constexpr float kLargeScale = 1.1f;
  static constexpr float kSmallScale = 0.9f;

  void OnCreate() override;
  void OnDisable() override;

 private:
  bp::tween::TweenHandle turn_;
  bp::tween::SequenceHandle pulse_;
};
