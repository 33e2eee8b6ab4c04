/*
 * Fires bullets from a gun's muzzle and limits how often it may do so. A shot passes the checks,
 * spends a round, starts the cooldown and, if asked, turns the muzzle to the aim point. The bullet
 * then takes the muzzle's position and rotation and is pushed along its own forward direction.
 * Aiming therefore has to come before spawning.
 */
#include "mechanics/Rifle.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "mechanics/AimPoint.h"
#include "mechanics/HittingBehaviour.h"
#include "mechanics/Projectile.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"

void Rifle::OnStart() {
  // A crosshair that is already set is kept, and only an empty one is looked up by name.
  if (onlyModel || crosshair) return;
  if (auto* mark = bp::FindObject(kCrosshairName)) {
    crosshair = mark->GetComponent<bp::ui::RectTransform>();
  }
}

Projectile* Rifle::Shoot(bool hasCooldown, float force, bool lookAtMiddleOfTheCamera) {
  if (onlyModel || !canFire || !projectile) return nullptr;
  HittingBehaviour* rounds = ammunition.Get();
  if (rounds) rounds->DecreaseAmmo();
  if (hasCooldown) StartCooldown();
  if (lookAtMiddleOfTheCamera) {
    middleOfTheScreen = AimPoint();
    LockMuzzleAt(middleOfTheScreen, false);
  }
  const bp::Transform& from = MuzzleTransform();
  bp::GameObject& spawned = bp::Instantiate(projectile, from.Position(), from.Rotation());
  auto* bullet = spawned.GetComponent<Projectile>();
  if (!bullet) {
    bp::Log::Error("[Rifle] the projectile template of {} has no Projectile", Owner().Name());
    return nullptr;
  }
  // Read after DecreaseAmmo, so the count excludes this bullet; a gun without ammunition passes
  // -1.
  bullet->SetOrder(rounds ? rounds->remainingAmmo : -1);
  bullet->impactMultiplier = bulletImpactMultiplier;
  if (auto* audio = Core::Audio::AudioManager::Instance()) {
    audio->PlayOneShotAt(Core::Audio::ClipLabel::GunFire, from.Position());
  }
  if (auto* body = bullet->rigidbody.Get()) {
    body->AddForce(spawned.GetTransform().Forward() * force * launchForceMultiplier);
  }
  SpawnMuzzleEffect(*bullet, from);
  return bullet;
}

void Rifle::StartCooldown() {
  canFire = false;
  // A fireRate of 3 reopens the gun after about 0.33 seconds; zero or less counts as 1, which
  // avoids dividing by zero.
  Invoke([this] { canFire = true; }, 1.0f / static_cast<float>(std::max(fireRate, 1)));
}

void Rifle::SpawnMuzzleEffect(const Projectile& bullet, const bp::Transform& from) {
  if (!bullet.muzzleEffect) return;
  bp::GameObject& flash = bp::Instantiate(bullet.muzzleEffect, from.Position(), from.Rotation());
  // Scales the template's own size: 2 becomes 0.66.
  flash.GetTransform().SetLocalScale(flash.GetTransform().LocalScale() * kMuzzleEffectScale);
  bp::Destroy(flash, kMuzzleEffectSeconds);
}

void Rifle::LockMuzzleAt(bp::Vec3 point, bool /*useLaser*/) {
  if (onlyModel) return;
  bp::Transform& turned = MuzzleTransform();
  // A point at the muzzle itself gives no direction, so the rotation stays.
  if (glm::length(point - turned.Position()) > 1e-5f) turned.LookAt(point);
}

bp::Vec3 Rifle::AimPoint() const {
  const bp::Transform& from = MuzzleTransform();
  return Aim::UnderTheCrosshair(crosshair.Get(), middleOffset, unitsFrontOfTheCamForMiddle,
                                from.Position() + from.Forward() * unitsFrontOfTheCamForMiddle);
}

bp::Transform& Rifle::MuzzleTransform() const {
  auto* mouth = muzzle.Get();
  return mouth ? mouth->GetTransform() : GetTransform();
}
