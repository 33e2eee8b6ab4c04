#pragma once
// A ball of the kicking minigames (football, golf, pilates). Before the kick it is aimed:
// by the main player through the camera's yaw and his drag, by an AI through LookAt. The
// kick sends it along its facing at a fixed speed, and physics carries it. Every runner it
// touches while lively is out, however many in one flight; a ball that stays in contact
// with anything for a second goes lifeless, so one resting on the grass harms no one. A
// shield that is up stops a lively ball and is used up. A kicked ball that is lifeless and
// lies still shrinks away soon after, and one that fell off the map goes, so a long round
// is not littered with them; the ball waiting for its kick stays.

#include "mechanics/IShootable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Routine.h"

namespace bp {
class LineRenderer;
class Rigidbody;
}  // namespace bp

class IDestroyable;

class Ball final : public bp::Component, public IShootable {
 public:
  // Aiming limits of the main player's kick: tilted up between these, in degrees.
  static constexpr float kHighestPitch = -12.0f;
  static constexpr float kLowestPitch = -0.1f;
  // Seconds of unbroken contact after which the ball stops killing.
  static constexpr float kLivelySeconds = 1.0f;
  static constexpr int kArcResolution = 20;
  // Physics steps after a kill in which the fallen body cannot slow the ball.
  static constexpr int kPloughSteps = 6;
  // A lifeless ball slower than this, in metres per second, lies still; after this many
  // seconds lying still it shrinks away over the next.
  static constexpr float kStillSpeed = 0.1f;
  static constexpr float kLingerSeconds = 2.0f;
  static constexpr float kShrinkSeconds = 0.5f;
  // Metres below the ground past which a kicked ball has fallen off the map, out of sight.
  static constexpr float kFallenBelow = -20.0f;

  void OnCreate() override;
  void OnFixedStep() override;
  void OnCollisionEnter(const bp::Collision& collision) override;
  void OnCollisionExit(const bp::Collision& collision) override;

  void LookAt(bp::Vec3 target) override;
  void Shoot() override;
  void StartShowingPath() override;
  void StopShowingPath() override;
  // The main player's aiming before the kick, till it; once at a time.
  void BeforeShooting();
  // Kicks at `multiplierNormalizedValue` times the launch speed, with no correction.
  void Shoot(float multiplierNormalizedValue);

  // Launch speed along the ball's facing.
  bp::Vec3 Velocity() const;
  bool IsHitAnyTarget() const { return isHitAnyTarget_; }
  bool IsLaunched() const { return isLaunched_; }

  float forceMultiplier = 40.0f;
  bp::Template onHitEffect;
  bp::LayerMask ragdollLayer = bp::LayerMask::Of(bp::Layers::kRagdoll);
  bool canShoot = true;
  bool canKill = true;

  bp::Ref<bp::Rigidbody> rigidbody;
  bp::Ref<bp::LineRenderer> lineRenderer;
  bp::Ref<bp::GameObject> cameraTransform;
  // What the ball rests on (a golf tee): left standing at the kick.
  bp::Ref<bp::GameObject> stand;

 private:
  void Launch(bp::Vec3 velocity);
  void Eliminate(IDestroyable& victim);
  bp::Routine AimWithTheCamera();
  bp::Routine ShowPath();
  bp::Routine ContactTimer();
  bp::Routine GoOnceSpent();
  bool LiesSpent() const;

  bp::RoutineHandle beforeShooting;
  bp::RoutineHandle pathRoutine;
  bp::RoutineHandle timerRoutine;
  // The flight before this step's contacts: a ball that takes a runner out flies on
  // through the body at that speed.
  bp::Vec3 previousVelocity_{0.0f};
  bp::Vec3 ploughVelocity_{0.0f};
  int ploughSteps_ = 0;
  bool isHitAnyTarget_ = false;
  bool isLaunched_ = false;
};
