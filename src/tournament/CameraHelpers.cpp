/*
 * Moves camera rig objects frame by frame. Each component writes to its own transform and skips
 * the update when its target or parent is absent; SmoothFollow also shifts the look-at offset of a
 * view that rides on it.
 */
#include "tournament/CameraHelpers.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/VirtualCamera.h"

void LookAtTheTarget::OnFrame() {
  const bp::GameObject* goal = target.Get();
  if (!goal) return;
  bp::Transform& self = GetTransform();
  self.LookAt(goal->GetTransform().Position());
  bp::Vec3 angles = self.LocalEulerAngles();
  if (restrictX) angles.x = 0.0f;
  if (restrictY) angles.y = 0.0f;
  if (restrictZ) angles.z = 0.0f;
  self.SetLocalEulerAngles(angles);
}

void PositionClamper::OnLateFrame() {
  bp::Transform& self = GetTransform();
  const bp::Transform* parent = self.Parent();
  if (!parent) return;
  self.SetPosition(parent->Position() + relativeToParent);
  if (clampRotation) self.SetRotation(bp::IdentityRotation());
}

// Needs a live target, which both callers check first. The target's height is dropped, so a jump
// does not move the goal.
bp::Vec3 SmoothFollow::Goal() const {
  const bp::Vec3 at = target->GetTransform().Position();
  return {at.x, groundHeight, at.z};
}

void SmoothFollow::OnStart() {
  if (target) GetTransform().SetPosition(Goal());
}

// At a rate of 4, a frame of 1/60 s closes 1 - exp(-4/60), about 6.4 %, of the gap, and a full
// second about 98 %.
void SmoothFollow::OnLateFrame() {
  if (!target) return;
  // Frame-rate independent: the same share of the gap goes in a second however it is cut.
  const float share = 1.0f - std::exp(-rate * bp::Time::Delta());
  bp::Transform& self = GetTransform();
  self.SetPosition(bp::Lerp(self.Position(), Goal(), share));
  LevelTheView();
}

void SmoothFollow::LevelTheView() {
  bp::VirtualCamera* view = levelView.Get();
  const bp::Transform* far = view ? view->LookAt() : nullptr;
  if (!far) return;
  // Uses the position just set in this frame: the object at x = 3 and the far point at x = 0 give
  // an offset of 3.
  view->lookAtOffset.x = GetTransform().Position().x - far->Position().x;
}
