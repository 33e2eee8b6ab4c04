#pragma once
// The egg nest as an AI shooter's tool: the shooter turns it to its aim point each frame,
// and every shot throws a fresh egg from above the nest at that point. The first runner an
// egg hits is out, as with the main player's eggs.

#include "mechanics/IShootable.h"
#include "platform/engine/Component.h"

class ThrowableResource;

class EggThrower final : public bp::Component, public IShootable {
 public:
  void OnCreate() override;

  void LookAt(bp::Vec3 target) override { aimPoint = target; }
  void Shoot() override;
  void StartShowingPath() override {}
  void StopShowingPath() override {}

  // Where an egg leaves: above the nest at a thrower's hand height.
  bp::Vec3 ReleasePoint() const;

  bp::Ref<ThrowableResource> throwableResource;
  bp::Vec3 aimPoint{0.0f};

  // Metres above the nest where an egg leaves.
  static constexpr float kReleaseHeight = 1.3f;
};
