#include "tournament/CameraHelpers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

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
