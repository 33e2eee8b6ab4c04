#pragma once
// Knocks a body over while something on the trigger layers touches it, and stands it up a
// while after the last one has left. Lives on a character root that has its own collider
// (for the touches), the rig with its Ragdoll, and an Animator with the stand-up clips.
//
// The body goes down at every entry; the stand-up waits `standUpTimer` game seconds after
// the count of touching triggers falls to zero, and a new entry during the wait cancels it.

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Routine.h"

namespace bp {
class Animator;
}
class Ragdoll;

class RagdollController final : public bp::Component {
 public:
  void OnCreate() override;
  void OnTriggerEnter(bp::Collider& other) override;
  void OnTriggerExit(bp::Collider& other) override;

  // Down under physics, or up again from where the hips lie, facing the way the body lies.
  void SetRagdollActive(bool value);
  // The root under the hips, on the ground; the hips back at the root.
  void MatchPositionToRig();

  bool RagdollActive() const;
  int CollidingObjectCount() const { return collidingObjectCount; }

  // Editor data.
  bp::LayerMask ragdollTriggers;
  bp::Ref<bp::GameObject> hips;  // found in the rig when left empty
  float standUpTimer = 5.0f;     // game seconds

 private:
  bp::Routine StandUpLater();
  void StandUp();

  bp::Ref<bp::Animator> animator;
  bp::Ref<Ragdoll> ragdoll;
  int collidingObjectCount = 0;
  bp::RoutineHandle standUpRoutine;
};
