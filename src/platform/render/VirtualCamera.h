#pragma once
// A named view that the real camera can take: a pose (its own transform, or following
// and looking at targets with offsets) and a lens. The camera brain makes one of them
// live, the highest priority among the enabled ones (ties: the latest enabled), and moves
// the main camera to it.

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace bp {

// Where a camera is and what it sees.
struct CameraState {
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
 public:
  void OnEnable() override;

  // Follow: the view sits at the target's position plus followOffset (world axes).
  void SetFollow(Transform* target) { follow_ = target ? &target->Object() : nullptr; }
  Transform* Follow() const;
  // Look-at: the view turns to the target's position plus lookAtOffset.
  void SetLookAt(Transform* target) { lookAt_ = target ? &target->Object() : nullptr; }
  Transform* LookAt() const;

  // The pose and lens asked for now; also moves this object there, so that code reading
  // the view's transform sees where it looks from.
  CameraState UpdateState();
  // Order among equal priorities: higher was enabled later.
  std::uint64_t EnabledStamp() const { return enabledStamp_; }

  int priority = 10;
  float fieldOfView = 60.0f;
  Vec3 followOffset{0.0f};
  Vec3 lookAtOffset{0.0f};
  // Seconds the brain blends for when this view hands over to another; unset, its default.
  // Zero cuts: a view that no blend leaves gracefully (straight down onto a spinning
  // bottle, turned away from the course) hands over at once.
  std::optional<float> blendOut;

 private:
  Ref<GameObject> follow_;
  Ref<GameObject> lookAt_;
  std::uint64_t enabledStamp_ = 0;
};

}  // namespace bp
