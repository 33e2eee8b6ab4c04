#pragma once
// The main player's eggs: press to take an egg in hand, drag to aim, release to throw it
// at the point under the crosshair. The first runner an egg hits is out.

#include "mechanics/HittingBehaviour.h"

class Projectile;
class ThrowableResource;

class ThrowingBehaviour final : public HittingBehaviour {
 public:
  static constexpr float kThrowForce = 3333.0f;
  // Metres ahead of the hand where the egg leaves it.
  static constexpr float kReleaseAhead = 0.35f;
  // Depth of the aim point in front of the camera, in metres.
  float unitsFrontOfTheCamForMiddle = 18.0f;
  bp::Vec2 middleOffset{0.0f};

  void OnEnable() override;
  MainGame::Management::LevelTool Tool() const override {
    return MainGame::Management::LevelTool::Egg;
  }

  // Where the egg is held; the player itself when none is set.
  bp::Ref<bp::GameObject> hand;
  bp::Ref<bp::ui::RectTransform> crosshair;
  bp::Ref<Projectile> throwable;
  bp::Ref<ThrowableResource> throwableResource;

 protected:
  void OnTouchBegin() override;
  void DoRotations() override { TurnWithinLimits(GetTransform()); }
  bp::Routine ShootRoutine() override;

 private:
  void OnArrived();
  static void SetTouching(Projectile& egg, bool touching);
};
