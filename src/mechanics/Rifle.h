#pragma once
// A gun model that fires bullets from its muzzle. Every character's weapon holder has one
// per weapon; the main player's gun also takes his ammunition and aims at the point under
// the crosshair. A display-only model never fires and never turns.

#include "mechanics/IShootable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"

namespace bp {
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace bp
class HittingBehaviour;
class Projectile;

class Rifle final : public bp::Component, public IShootable {
 public:
  static constexpr float kDefaultForce = 5000.0f;
  // Seconds a muzzle flash stays, and its size against the gun.
  static constexpr float kMuzzleEffectSeconds = 1.0f;
  static constexpr float kMuzzleEffectScale = 0.33f;
  // The shooting screen's crosshair, found by this name when the gun starts.
  static constexpr const char* kCrosshairName = "Crosshair";

  void OnStart() override;

  void LookAt(bp::Vec3 target) override { LockMuzzleAt(target, false); }
  // A cooled-down shot with the usual force, straight out of the muzzle.
  void Shoot() override { Shoot(true, kDefaultForce, false); }
  void StartShowingPath() override {}
  void StopShowingPath() override {}

  // The bullet fired, or null when the gun may not fire now.
  Projectile* Shoot(bool hasCooldown, float force, bool lookAtMiddleOfTheCamera);
  // Turns the muzzle to face the point. `useLaser` is kept for callers; it changes nothing.
  void LockMuzzleAt(bp::Vec3 point, bool useLaser);
  // The world point under the crosshair, `unitsFrontOfTheCamForMiddle` in front of the
  // main camera; the muzzle's own line when there is no camera.
  bp::Vec3 AimPoint() const;

  // Editor data.
  bp::Template projectile;
  bp::Ref<bp::GameObject> muzzle;
  int fireRate = 3;  // shots per second after a cooled-down shot
  float launchForceMultiplier = 1.0f;
  float bulletImpactMultiplier = 1.0f;
  float unitsFrontOfTheCamForMiddle = 10.0f;
  bp::Vec2 middleOffset{0.0f};  // reference pixels
  bool onlyModel = false;
  bp::Ref<bp::ui::RectTransform> crosshair;
  // The main player's rounds; none on the guns the AI shooters carry.
  bp::Ref<HittingBehaviour> ammunition;

  bool canFire = true;
  bp::Vec3 middleOfTheScreen{0.0f};

 private:
  void StartCooldown();
  bp::Transform& MuzzleTransform() const;
  void SpawnMuzzleEffect(const Projectile& bullet, const bp::Transform& from);
};
