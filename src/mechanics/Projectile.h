#pragma once
// A bullet (or an egg): kills the first character it touches, pushes the limbs it hit,
// leaves a coloured decal where it lands and goes. Every bullet ends in Die(), and its
// destruction always runs the last-bullet check: the main player's last round gone with
// the round still open tells the round flow (LastBulletLanded).
//
// A bullet hits through a character's ragdoll colliders; it passes through the shooter
// and anyone who can no longer die, and a second character it touches after a kill is
// left unharmed. A shield that is up takes the hit instead of its wearer.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Layers.h"
#include "platform/render/Color.h"

namespace bp {
class Collider;
class Rigidbody;
class Transform;
}  // namespace bp
class IDestroyable;

class Projectile final : public bp::Component {
 public:
  // The push on the limbs a bullet hit, per unit of its speed.
  static constexpr float kImpactForce = 125.0f;
  // Seconds an impact or muzzle effect stays.
  static constexpr float kEffectSeconds = 1.0f;
  // Metres beyond a limb where a bullet that passes through it goes on.
  static constexpr float kSlipMargin = 0.1f;
  // Metres round a hit point searched for special-shot volumes.
  static constexpr float kSpecialShotReach = 0.05f;

  void OnCreate() override;
  void OnFixedStep() override;
  void OnCollisionEnter(const bp::Collision& collision) override;
  void OnDestroy() override;

  void Die();
  // Gone or going: it has done all it will do.
  bool IsSpent() const { return dead; }
  // Whether a hit on `victim` counts: never the shooter nor anyone who can no longer die,
  // and only its target when it is a planned shot.
  bool MayHarm(const IDestroyable& victim) const;
  // Every character for an unplanned shot; only its target for a planned one.
  bool IsMeantFor(const bp::GameObject& character) const {
    return !meantFor || meantFor.Get() == &character;
  }
  // Shots the main player has left after this one: 0 marks the last, -1 a bullet not counted.
  void SetOrder(int order) { orderFromEnd = order; }
  // The round's last bullet, or any in one-kill play: the kill it makes gets the slow-motion
  // close-up, which holds until the round's scene goes.
  bool WantsTheKillCam() const;
  // The decal (or the trail left to fade), the impact effect, then Die().
  void PaintAndDestroySelf(bp::Vec3 contactPoint, bp::Transform& other, bp::Vec3 normal);

  // Editor data.
  bool useDecal = false;
  bp::Template decalCube;
  std::vector<bp::Color> colors;
  // The shot itself shows its paint (a slug); an egg keeps its shell and splats yolk.
  bool tintBody = true;
  float decalSize = 1.0f;
  bool useImpactEffect = false;
  bp::Template impactEffect;
  bp::Template muzzleEffect;
  bp::LayerMask ragdollLayer = bp::LayerMask::Of(bp::Layers::kRagdoll);

  float impactMultiplier = 1.0f;
  bp::Color color = bp::Color::White();
  bool isHit = false;
  int orderFromEnd = -1;
  // Scripted misses fly past without killing.
  bool canKill = true;
  // A planned shot's target: everyone else, and their shields, are passed by.
  bp::Ref<bp::GameObject> meantFor;
  bp::Vec3 previousVelocity{0.0f};
  bp::Ref<bp::Rigidbody> rigidbody;

 private:
  void ChooseColor();
  void LastBulletCheck();
  void Hit(IDestroyable& victim, const bp::Collision& collision);
  // A bullet stops at the limb it kills, often before its trigger pass reaches the head or
  // backside volume around that limb: the hit point settles the special shot.
  void MarkSpecialShotsAt(bp::Vec3 point);
  void PushLimbsNear(bp::Vec3 point);
  // The solver bounced the bullet off someone it may not harm: it flies on from the far side.
  void SlipPast(const bp::Collider& limb);
  // Detaches the trail so that it fades where it is instead of vanishing.
  void LeaveTrail();
  void PaintDecal(bp::Vec3 contactPoint, bp::Transform& other, bp::Vec3 normal);

  bool dead = false;
  bool lastBulletReported = false;
};
