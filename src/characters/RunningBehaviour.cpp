/*
 * Drives the run from enabling to disabling: enabling reads the speed, the sensitivity and the
 * finish, then each frame moves the body and turns it. The move comes first, so a stick movement
 * steers from the next frame on. Settings changed during a run count only after it is enabled
 * again.
 */
#include "characters/RunningBehaviour.h"

#include <algorithm>

#include "characters/AnimatorConstants.h"
#include "characters/BasePlayer.h"
#include "characters/Joystick.h"
#include "core/ReferencePoints.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "progress/GameDataX.h"

void RunningBehaviour::OnCreate() {
  animator = GetComponent<bp::Animator>();
  characterController = GetComponent<bp::CharacterController>();
}

void RunningBehaviour::OnEnable() {
  if (const auto* player = GetComponent<BasePlayer>()) {
    movementSpeed = player->Identity().movementSpeed;
  }
  steerScale = GameDataX::Constants::Sensitivity / GameDataX::Constants::DefaultSensitivity;
  finishTransform = ReferencePoints::finishLine;
  FaceFinish(0.0f);
  isActive = true;
  SetRunning(true);
}

void RunningBehaviour::OnDisable() {
  isActive = false;
  SetRunning(false);
}

void RunningBehaviour::OnFrame() {
  if (!isActive) return;
  auto* controller = characterController.Get();
  if (controller && controller->Enabled()) {
    controller->SimpleMove(GetTransform().Forward() * movementSpeed);
  }
  const Joystick* stick = joystick.Get();
  // The clamp holds the turn at its limit: a stick at 0.7 with a scale of 2 gives 1.4, cut to 1.
  // Without a joystick the run goes straight for the finish.
  FaceFinish(stick ? std::clamp(stick->Horizontal() * steerScale, -1.0f, 1.0f) : 0.0f);
}

void RunningBehaviour::FaceFinish(float steer) {
  const bp::GameObject* finish = finishTransform.Get();
  if (!finish) return;
  bp::Vec3 towards = finish->GetTransform().Position() - GetTransform().Position();
  towards.y = 0.0f;
  // On top of the finish there is no direction to normalize, so the last rotation stays.
  if (glm::dot(towards, towards) < 1e-6f) return;
  const bp::Quat heading = bp::LookRotation(glm::normalize(towards));
  // Built afresh from the finish direction, so turns do not add up: a steer of 0.5 is 30 degrees
  // off, and letting go points back at the finish.
  GetTransform().SetRotation(bp::AngleAxis(steer * kMaxSteerDegrees, bp::axis::Up) * heading);
}

void RunningBehaviour::SetRunning(bool running) {
  if (auto* body = animator.Get()) body->SetBool(AnimatorConstants::RunningBool, running);
}
