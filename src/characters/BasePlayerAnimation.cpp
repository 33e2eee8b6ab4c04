// The animator, controller and ragdoll half of BasePlayer.
#include "characters/AnimatorConstants.h"
#include "characters/BasePlayer.h"
#include "characters/Ragdoll.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Random.h"
#include "platform/physics/CharacterController.h"

// Until this has run, the animator and controller calls below find empty references and do
// nothing.
void BasePlayer::LookUpBody() {
  characterController = GetComponent<bp::CharacterController>();
  animator = GetComponent<bp::Animator>();
  ragdoll = GetComponent<Ragdoll>();
}

void BasePlayer::RandomizeIdleAnimationSpeedAndTime() {
  auto* body = animator.Get();
  // Leaves before the draws, so a character without an animator takes no numbers from the play
  // stream.
  if (!body) return;
  // Out of step, so that the circle does not breathe in unison. From the play stream: the
  // limbs the animation moves are what bullets hit.
  body->Update(bp::Random::Range(0.0f, 1.0f));
  body->SetFloat(AnimatorConstants::IdleSpeedFloat, bp::Random::Range(0.75f, 1.2f));
}

void BasePlayer::SetWalkingType(PlayerAnimType type) {
  if (auto* body = animator.Get()) {
    // The enum's number is what the animator receives, so renumbering the styles changes which one
    // plays.
    body->SetInteger(AnimatorConstants::AnimationType, static_cast<int>(type));
  }
}

void BasePlayer::ResetAnimator() {
  auto* body = animator.Get();
  if (!body) return;
  // An idle trigger still pending could otherwise fire in the next state; GoIdle sets it afresh
  // after the reset.
  body->ResetTrigger(AnimatorConstants::IdleTrigger);
  body->SetBool(AnimatorConstants::RunningBool, false);
  body->SetBool(AnimatorConstants::AimingBool, false);
  body->SetBool(AnimatorConstants::AimingFocusBool, false);
}

void BasePlayer::GoIdle() {
  if (auto* body = animator.Get()) body->SetTrigger(AnimatorConstants::IdleTrigger);
}

void BasePlayer::SetControllerEnabled(bool enabled) {
  if (auto* controller = characterController.Get()) controller->SetEnabled(enabled);
}

void BasePlayer::GoLimp() {
  // The animator goes off first, or it would keep posing the bones that the ragdoll is to move.
  if (auto* body = animator.Get()) body->SetEnabled(false);
  if (auto* body = ragdoll.Get()) body->SetRagdolled(true);
}

void BasePlayer::RunAlongCourse(float speed) {
  // A disabled controller, as the shooter has, stays where it is.
  if (auto* controller = characterController.Get(); controller && controller->Enabled()) {
    controller->SimpleMove(bp::axis::Forward * speed);
  }
}

void BasePlayer::SetRunning(bool running) {
  // Kept even without an animator; ResetAnimator clears the animator's bool alone, not this flag.
  isRunning_ = running;
  if (auto* body = animator.Get()) body->SetBool(AnimatorConstants::RunningBool, running);
}
