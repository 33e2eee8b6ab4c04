/*
 * Feeds the pointer's press, drag and release to a swipe helper and applies the turn it returns on
 * each held frame, unless the pointer is on the interface.
 */
#include "tournament/RotateWithSwipe.h"

#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "progress/GameDataX.h"

void RotateWithSwipe::OnCreate() {
  Sensitivity = GameDataX::Constants::Sensitivity;
  DPI = bp::Input::Dpi();
}

void RotateWithSwipe::OnFrame() {
  if (PointerOnTheInterface()) return;
  const bp::Vec2 position = bp::Input::PointerPosition();
  if (bp::Input::PointerDown()) {
    swipe.Begin(position);
  } else if (bp::Input::PointerUp()) {
    swipe.End(position);
  } else if (bp::Input::PointerHeld()) {
    rotationVector =
        swipe.Move(position, bp::Time::Delta(),
                   {DPI, Sensitivity, InterpolationSpeed, sensitivityMultiplier, kMaxTurn});
    Turn();
  }
}

void RotateWithSwipe::Turn() {
  bp::Transform& transform = GetTransform();
  transform.Rotate(transform.Right(), rotationVector.x);
  transform.Rotate(bp::Vec3(0.0f, 1.0f, 0.0f), rotationVector.y);
  if (!clampX && !clampY) return;
  // Limits apply to the world angles after both turns; an axis without a clamp is written back as
  // read. With neither clamp set, the early return skips this conversion.
  bp::Vec3 euler = transform.EulerAnglesWorld();
  if (clampX) euler.x = bp::ClampAngle(euler.x, viewRangeX.min, viewRangeX.max);
  if (clampY) euler.y = bp::ClampAngle(euler.y, viewRangeY.min, viewRangeY.max);
  transform.SetEulerAnglesWorld(euler);
}
