/*
 * Computes the view's pose on request and writes it to the object's own transform. Without targets
 * that transform is returned as it stands.
 */
#include "platform/render/VirtualCamera.h"

namespace bp {
namespace {

// Starts at 1, so a view that was never enabled, at 0, ranks below the others.
std::uint64_t NextStamp() {
  static std::uint64_t stamp = 0;
  return ++stamp;
}

}  // namespace

void VirtualCamera::OnEnable() {
  enabledStamp_ = NextStamp();
}

Transform* VirtualCamera::Follow() const {
  GameObject* target = follow_.Get();
  return target ? &target->GetTransform() : nullptr;
}

Transform* VirtualCamera::LookAt() const {
  GameObject* target = lookAt_.Get();
  return target ? &target->GetTransform() : nullptr;
}

CameraState VirtualCamera::UpdateState() {
  Transform& self = GetTransform();
  if (const Transform* follow = Follow()) self.SetPosition(follow->Position() + followOffset);
  if (const Transform* look = LookAt()) {
    // Measured after the follow move, so the view aims from its new position.
    const Vec3 toTarget = look->Position() + lookAtOffset - self.Position();
    // A near-zero vector has no direction; the previous rotation stays.
    if (glm::length(toTarget) > 1e-5f) self.SetRotation(LookRotation(toTarget));
  }
  return {self.Position(), self.Rotation(), fieldOfView};
}

}  // namespace bp
