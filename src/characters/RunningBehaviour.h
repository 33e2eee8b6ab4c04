#pragma once
// The main player's run while an AI shoots: forward at the identity's speed, heading for
// the finish line turned by the joystick, up to 60 degrees either way. The sensitivity
// setting scales the stick: the default leaves it as it is.

#include "platform/engine/Component.h"

namespace bp {
class Animator;
class CharacterController;
}  // namespace bp
class Joystick;

class RunningBehaviour final : public bp::Component {
 public:
  static constexpr float kMaxSteerDegrees = 60.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  bp::Ref<Joystick> joystick;
  bool isActive = true;
  bp::Ref<bp::Animator> animator;
  bp::Ref<bp::CharacterController> characterController;
  bp::Ref<bp::GameObject> finishTransform;
  float movementSpeed = 1.0f;  // units per second
  // The stick's share per unit of its travel, from the sensitivity setting when enabled.
  float steerScale = 1.0f;

 private:
  void SetRunning(bool running);
  // Towards the finish, turned by `steer` (-1 to 1).
  void FaceFinish(float steer);
};
