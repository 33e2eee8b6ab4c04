/*
 * Takes a ball from aiming through kick and flight to its removal. Both Shoot overloads end in
 * Launch, which raises isLaunched_; from then on further kicks do nothing, and fixed steps and
 * contacts begin to count. OnFixedStep records the velocity that Eliminate gives back after a hit.
 * A second's contact or a shield clears canKill, and only then can GoOnceSpent count the ball as
 * still, though a fall off the map ends it regardless.
 */
#include "mechanics/Ball.h"

#include <glm/gtx/norm.hpp>

#include "core/Provided.h"
#include "mechanics/HittingStage.h"
#include "mechanics/IDestroyable.h"
#include "mechanics/LaunchArc.h"
#include "mechanics/LimbThrow.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace {

constexpr float kHitEffectSeconds = 2.0f;

bool MainPlayerShoots() {
  const auto* stage = Core::Provided<HittingStage>::Get();
  return stage && stage->MainPlayerShoots();
}

}  // namespace

void Ball::OnCreate() {
  if (auto* camera = bp::Camera::Main()) cameraTransform = &camera->Owner();
  rigidbody = GetComponent<bp::Rigidbody>();
  lineRenderer = GetComponentInChildren<bp::LineRenderer>(true);
  if (MainPlayerShoots()) BeforeShooting();
}

bp::Vec3 Ball::Velocity() const {
  return GetTransform().Forward() * forceMultiplier;
}

void Ball::LookAt(bp::Vec3 target) {
  // A target within 0.0001 metres, 1e-8 when squared, gives no direction to face, so the ball
  // keeps the facing it has.
  if (glm::distance2(target, GetTransform().Position()) > 1e-8f) GetTransform().LookAt(target);
}

void Ball::BeforeShooting() {
  if (isLaunched_ || beforeShooting.IsRunning()) return;
  beforeShooting = StartRoutine(AimWithTheCamera());
}

bp::Routine Ball::AimWithTheCamera() {
  for (;;) {
    bp::Transform& self = GetTransform();
    bp::Vec3 euler = self.EulerAnglesWorld();
    // Upward pitch is negative: a tilt of -30 degrees is held at -12, and one of 5 at -0.1.
    euler.x = bp::ClampAngle(euler.x, kHighestPitch, kLowestPitch);
    if (auto* camera = cameraTransform.Get()) euler.y = camera->GetTransform().EulerAnglesWorld().y;
    self.SetEulerAnglesWorld(euler);
    co_await bp::NextFrame();
  }
}

void Ball::Shoot() {
  if (!canShoot || isLaunched_) return;
  bp::Vec3 velocity = Velocity();
  // KickFactor scales only the main player's kick; an AI's leaves at the plain Velocity().
  if (MainPlayerShoots()) {
    beforeShooting.Stop();
    velocity *= KickFactor(velocity);
  }
  Launch(velocity);
}

void Ball::Shoot(float multiplierNormalizedValue) {
  if (!canShoot || isLaunched_) return;
  beforeShooting.Stop();
  Launch(Velocity() * multiplierNormalizedValue);
}

void Ball::Launch(bp::Vec3 velocity) {
  isLaunched_ = true;
  if (auto* left = stand.Get()) left->GetTransform().SetParent(nullptr);
  if (auto* body = rigidbody.Get()) {
    // Going dynamic starts a body at rest: the speed comes after.
    body->SetKinematic(false);
    body->SetVelocity(velocity);
  }
  StopShowingPath();
  // Started at the kick and not at creation, so a ball still waiting for its kick is not timed
  // out.
  StartRoutine(GoOnceSpent());
}

bool Ball::LiesSpent() const {
  const auto* body = rigidbody.Get();
  // Compares squares to spare the root: under 0.01 means slower than 0.1 metres per second. A ball
  // without a body counts as still.
  return !canKill && (!body || glm::length2(body->Velocity()) < kStillSpeed * kStillSpeed);
}

bp::Routine Ball::GoOnceSpent() {
  for (float still = 0.0f; still < kLingerSeconds;) {
    co_await bp::NextFrame();
    // Cuts short the wait only; the shrinking below still runs.
    if (GetTransform().Position().y < kFallenBelow) break;
    // Only unbroken stillness adds up: a ball nudged after 1.9 seconds starts again from 0.
    still = LiesSpent() ? still + bp::Time::Delta() : 0.0f;
  }
  // Out of the physics first: nothing trips over a ball that is no longer seen.
  if (auto* body = rigidbody.Get()) body->SetKinematic(true);
  for (auto* collider : Owner().GetComponents<bp::Collider>()) collider->SetEnabled(false);
  bp::Transform& self = GetTransform();
  const bp::Vec3 size = self.LocalScale();
  for (float left = kShrinkSeconds; left > 0.0f; left -= bp::Time::Delta()) {
    // Scaled from the size at the start, so the steps do not compound: with 0.25 of the 0.5
    // seconds left the ball is at half size.
    self.SetLocalScale(size * (left / kShrinkSeconds));
    co_await bp::NextFrame();
  }
  // The tee it left goes with it: the next ball brings its own.
  if (auto* left = stand.Get()) bp::Destroy(*left);
  bp::Destroy(Owner());
}

void Ball::StartShowingPath() {
  if (pathRoutine.IsRunning()) return;
  pathRoutine = StartRoutine(ShowPath());
}

void Ball::StopShowingPath() {
  pathRoutine.Stop();
  pathRoutine = {};
  if (auto* line = lineRenderer.Get()) line->SetEnabled(false);
}

bp::Routine Ball::ShowPath() {
  if (auto* line = lineRenderer.Get()) line->SetEnabled(true);
  for (;;) {
    if (auto* line = lineRenderer.Get()) {
      const bp::Transform& self = GetTransform();
      const bp::Vec3 velocity = Velocity();
      // While kicking is not allowed an empty list clears the arc; the routine runs on and draws
      // it again once canShoot is back.
      line->SetPositions(canShoot ? LaunchArc({bp::Physics::Gravity().y, self.EulerAnglesWorld().x,
                                               velocity.y, forceMultiplier, self.LocalScale().y},
                                              kArcResolution)
                                  : std::vector<bp::Vec3>{});
    }
    co_await bp::NextFrame();
  }
}

void Ball::OnFixedStep() {
  auto* body = rigidbody.Get();
  if (!body || !isLaunched_) return;
  // Applied before the recording below, so a second runner hit during these steps also sends the
  // ball on at the ploughing speed.
  if (ploughSteps_ > 0) {
    --ploughSteps_;
    body->SetVelocity(ploughVelocity_);
  }
  previousVelocity_ = body->Velocity();
}

void Ball::OnCollisionEnter(const bp::Collision& collision) {
  if (!isLaunched_ || !canKill) return;
  timerRoutine.Stop();
  // Each new contact starts the second afresh, so a ball that goes on striking things stays
  // lively.
  timerRoutine = StartRoutine(ContactTimer());
  const bp::Collider* other = collision.collider.Get();
  if (!other || !ragdollLayer.Contains(other->Owner().Layer())) return;
  auto* victim = other->Owner().GetComponentInParent<IDestroyable>();
  if (!victim || !victim->CanDie() || victim->IsShooter()) return;
  if (victim->ShieldTakesHit(GetTransform().Position())) {
    canKill = false;
    bp::Destroy(Owner());
    return;
  }
  Eliminate(*victim);
}

void Ball::OnCollisionExit(const bp::Collision& /*collision*/) {
  timerRoutine.Stop();
}

bp::Routine Ball::ContactTimer() {
  float touching = 0.0f;
  while (touching < kLivelySeconds) {
    touching += bp::Time::Delta();
    co_await bp::NextFrame();
  }
  canKill = false;
}

void Ball::Eliminate(IDestroyable& victim) {
  if (!isHitAnyTarget_) {
    isHitAnyTarget_ = true;
    if (onHitEffect) {
      const bp::Vec3 along = previousVelocity_;
      // Half a metre ahead along the flight; a ball nearly at rest has no direction to normalize,
      // so its effect appears practically where it is.
      const bp::Vec3 ahead = glm::length2(along) > 1e-8f ? glm::normalize(along) * 0.5f : along;
      bp::Destroy(bp::Instantiate(onHitEffect, GetTransform().Position() + ahead),
                  kHitEffectSeconds);
    }
  }
  victim.Die();
  LimbThrow::ThrowFallenLimbsClear(GetTransform().Position(), ragdollLayer);
  // The solver bounced it off the limb it hit; it goes on as it came.
  ploughVelocity_ = previousVelocity_;
  ploughSteps_ = kPloughSteps;
  // Set at once, and then again by OnFixedStep in each of the next six steps.
  if (auto* body = rigidbody.Get()) body->SetVelocity(ploughVelocity_);
}
