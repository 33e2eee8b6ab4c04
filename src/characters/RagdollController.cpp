/*
 * Turns trigger touches into a fall and a delayed stand-up by counting them. Entries and exits
 * both end in SetRagdollActive, which hands the body over between the animator and the physics
 * parts, one of them driving it at a time. The exit side gets there through a routine that the
 * next entry stops.
 */
#include "characters/RagdollController.h"

#include "characters/AnimatorConstants.h"
#include "characters/Ragdoll.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Rig.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"

void RagdollController::OnCreate() {
  animator = GetComponent<bp::Animator>();
  ragdoll = GetComponent<Ragdoll>();
  if (!hips) {
    if (bp::Transform* part = bp::rig::FindPart(GetTransform(), bp::rig::Part::Hips)) {
      hips = &part->Object();
    }
  }
}

bool RagdollController::RagdollActive() const {
  const Ragdoll* body = ragdoll.Get();
  return body && body->Ragdolled();
}

void RagdollController::OnTriggerEnter(bp::Collider& other) {
  if (!ragdollTriggers.Contains(other.Owner().Layer())) return;
  standUpRoutine.Stop();
  collidingObjectCount += 1;
  SetRagdollActive(true);
}

void RagdollController::OnTriggerExit(bp::Collider& other) {
  if (!ragdollTriggers.Contains(other.Owner().Layer())) return;
  // Exits that come while the body is up are ignored, and the count cannot fall below zero. With
  // two touching, the first exit leaves 1 and the body down; the second starts the wait.
  if (!RagdollActive() || collidingObjectCount <= 0) return;
  collidingObjectCount -= 1;
  if (collidingObjectCount == 0) standUpRoutine = StartRoutine(StandUpLater());
}

bp::Routine RagdollController::StandUpLater() {
  co_await bp::WaitSeconds(standUpTimer);
  SetRagdollActive(false);
}

void RagdollController::SetRagdollActive(bool value) {
  auto* body = ragdoll.Get();
  // Further entries while down stop here, so they do not disturb the falling pose.
  if (!body || body->Ragdolled() == value) return;
  auto* pose = animator.Get();
  if (value) {
    if (pose) {
      pose->Rebind();
      pose->SetEnabled(false);
    }
  } else {
    // Runs before the parts turn kinematic, while the hips still lie where physics left them.
    StandUp();
  }
  body->SetRagdolled(value);
}

void RagdollController::StandUp() {
  auto* pose = animator.Get();
  const bp::GameObject* hip = hips.Get();
  bool facedDown = false;
  if (hip) {
    const bp::Transform& bone = hip->GetTransform();
    // The bone is read before the root moves and the animator restarts, since either would shift
    // it.
    facedDown = bone.Forward().y < 0.0f;
    bp::Transform& root = GetTransform();
    // On the ground where the body lies, not up at the hips' height.
    const bp::Vec3 at = bone.Position();
    bp::Vec3 heading = bone.Up();
    heading.y = 0.0f;
    // Hips standing upright leave almost no level heading, and normalizing that would divide by
    // zero; the root then keeps its rotation.
    const bool hasHeading = glm::dot(heading, heading) > 1e-6f;
    root.SetPosition({at.x, root.Position().y, at.z});
    if (hasHeading) root.SetRotation(bp::LookRotation(glm::normalize(heading)));
  }
  if (!pose) return;
  pose->SetEnabled(true);
  pose->Rebind();
  pose->SetTrigger(facedDown ? AnimatorConstants::StandUpFrontTrigger
                             : AnimatorConstants::StandUpBackTrigger);
}

void RagdollController::MatchPositionToRig() {
  bp::GameObject* hip = hips.Get();
  if (!hip) return;
  // Copied first, because moving the root carries the hips along.
  const bp::Vec3 at = hip->GetTransform().Position();
  GetTransform().SetPosition({at.x, 0.0f, at.z});
  hip->GetTransform().SetLocalPosition(bp::Vec3(0.0f));
}
