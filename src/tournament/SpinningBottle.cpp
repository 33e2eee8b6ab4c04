/*
 * Turns the bottle about its vertical axis until it points at a target. Spin works out the whole
 * turn once and hands it to the Rotate routine, which moves a step each frame and calls back at
 * the end. isSpinning links the two: Spin sets it and Rotate clears it.
 */
#include "tournament/SpinningBottle.h"

#include <array>
#include <cmath>

#include "core/AudioManager.h"
#include "core/ReferencePoints.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
// Where along the spin the light taps come.
constexpr std::array kVibrationPoints{0.0f, 0.15f, 0.35f, 0.6f, 0.9f};

bp::Vec3 Horizontal(bp::Vec3 v) {
  return {v.x, 0.0f, v.z};
}
}  // namespace

void SpinningBottle::OnCreate() {
  ReferencePoints::bottle = &Owner();
}

void SpinningBottle::OnDestroy() {
  // Another bottle may have registered since; its reference must stay.
  if (ReferencePoints::bottle.Get() == &Owner()) ReferencePoints::bottle.Reset();
}

float SpinningBottle::SpinAmount(bp::Vec3 target, bool isClockwise) const {
  const bp::Transform& self = GetTransform();
  const bp::Vec3 toTarget = Horizontal(target - self.Position());
  float a = bp::SignedAngle(toTarget, Horizontal(self.Forward()), bp::axis::Up);
  // Wraps the signed angle into 0 to 360. With a at 90 and one cycle, the turn is 90 + 360 = 450
  // degrees counterclockwise, or 270 + 360 = 630 clockwise.
  if (a < 0.0f) a += 360.0f;
  if (isClockwise) a = 360.0f - a;
  return a + static_cast<float>(cycleCount) * 360.0f;
}

void SpinningBottle::Spin(const bp::Transform& stoppingTarget, bool isClockwise,
                          std::function<void()> onSpinningEnd) {
  if (isSpinning) return;
  isSpinning = true;
  const float amount = SpinAmount(stoppingTarget.Position(), isClockwise);
  StartRoutine(Rotate(amount, isClockwise, std::move(onSpinningEnd)));
}

bp::Routine SpinningBottle::Rotate(float amount, bool isClockwise,
                                   std::function<void()> onSpinningEnd) {
  float completion = 0.0f;
  const float perDegree = 1.0f / std::abs(amount);
  const float sign = isClockwise ? 1.0f : -1.0f;
  std::size_t nextPoint = 0;
  bp::Transform& self = GetTransform();
  while (completion < 1.0f) {
    // The curve must stay above zero: at zero neither the angle nor the completion advances, and
    // the loop would not end.
    const float step = bp::Time::Delta() * angularVelocity * curve.Evaluate(completion);
    bp::Vec3 angles = self.LocalEulerAngles();
    angles.y += step * sign;
    self.SetLocalEulerAngles(angles);
    completion += step * perDegree;
    if (nextPoint < kVibrationPoints.size() && completion >= kVibrationPoints[nextPoint]) {
      Vibration::VibrateLight();
      ++nextPoint;
    }
    co_await bp::NextFrame();
  }
  Vibration::VibrateMedium();
  // Cleared before the callback, so that the callback can start another spin.
  isSpinning = false;
  if (onSpinningEnd) onSpinningEnd();
}
