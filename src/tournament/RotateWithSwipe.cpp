#include "tournament/RotateWithSwipe.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "progress/GameDataX.h"

namespace {

bool UiHoldsThePointer() {
  const bp::GameObject* selected = bp::ui::Events().CurrentSelected();
  return selected && selected->Layer() == bp::Layers::kUI;
}

}  // namespace

void RotateWithSwipe::OnCreate() {
  Sensitivity = GameDataX::Constants::Sensitivity;
  DPI = bp::Input::Dpi();
}

void RotateWithSwipe::OnFrame() {
  if (UiHoldsThePointer()) return;
  const bp::Vec2 position = bp::Input::PointerPosition();
  if (bp::Input::PointerDown()) {
    prevPosition = position;
  } else if (bp::Input::PointerUp()) {
    smoothDelta = bp::Vec2(0.0f);
    deltaPosition = bp::Vec2(0.0f);
    prevPosition = position;
  } else if (bp::Input::PointerHeld()) {
    const float dt = bp::Time::Delta();
    deltaPosition = (position - prevPosition) * DPI;
    smoothDelta =
        glm::mix(smoothDelta, deltaPosition, std::clamp(dt * InterpolationSpeed, 0.0f, 1.0f));
    prevPosition = position;
    rotationVector =
        bp::Vec2(smoothDelta.y, -smoothDelta.x) * dt * sensitivityMultiplier * Sensitivity / DPI;
    if (glm::length(rotationVector) > kMaxTurn)
      rotationVector = glm::normalize(rotationVector) * kMaxTurn;
    rotationVector = -rotationVector;
    Turn();
  }
}

void RotateWithSwipe::Turn() {
  bp::Transform& transform = GetTransform();
  transform.Rotate(transform.Right(), rotationVector.x);
  transform.Rotate(bp::Vec3(0.0f, 1.0f, 0.0f), rotationVector.y);
  if (!clampX && !clampY) return;
  bp::Vec3 euler = transform.EulerAnglesWorld();
  if (clampX) euler.x = bp::ClampAngle(euler.x, viewRangeX.min, viewRangeX.max);
  if (clampY) euler.y = bp::ClampAngle(euler.y, viewRangeY.min, viewRangeY.max);
  transform.SetEulerAnglesWorld(euler);
}
