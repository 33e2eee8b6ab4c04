#pragma once
// The bottle's turn: whole extra turns plus the angle that leaves it pointing at the
// target, at a speed shaped by a curve over the spin's completion, with light taps of
// vibration on the way and a medium one when it stops.

#include <functional>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class SpinningBottle final : public bp::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;

  // Ignored while a spin runs.
  void Spin(const bp::Transform& stoppingTarget, bool isClockwise,
            std::function<void()> onSpinningEnd);
  // Degrees to turn so that the bottle ends pointing at `target`.
  float SpinAmount(bp::Vec3 target, bool isClockwise) const;

  // Set with the scene.
  int cycleCount = 1;
  float angularVelocity = 40.0f;  // degrees per second, times the curve
  bp::AnimationCurve curve = bp::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

  bool isSpinning = false;

 private:
  bp::Routine Rotate(float amount, bool isClockwise, std::function<void()> onSpinningEnd);
};
