/*
 * Walks the main player to the nest and throws eggs from there. OnEnable finds the supply and sets
 * off, and OnArrived turns isActive on and shows the screen. A press puts a new egg in hand with
 * its physics and colliders off; ShootRoutine aims it, lets it go and switches both back on.
 * `throwable` carries the egg from the press to the release.
 */
#include "mechanics/ThrowingBehaviour.h"

#include "mechanics/AimPoint.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/Projectile.h"
#include "mechanics/Rifle.h"
#include "mechanics/ThrowableResource.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr const char* kHittingType = "HittingType";
// An eighth of the way past the nest.
constexpr float kPastTheNest = 1.0f / 8.0f;
}  // namespace

void ThrowingBehaviour::OnEnable() {
  HittingBehaviour::OnEnable();
  isActive = false;
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) {
    throwableResource = spawner->GeThrowableResource();
  }
  const auto* tool = PrankToolSpawner::tool.Get();
  // The offset follows the line from the player to the nest, measured before he walks: a nest 4 m
  // away gives 0.5 m.
  const bp::Vec3 offset =
      tool ? (tool->GetTransform().Position() - GetTransform().Position()) * kPastTheNest
           : bp::Vec3(0.0f);
  GoToTheHittingSpot([this] { OnArrived(); }, offset);
}

void ThrowingBehaviour::OnArrived() {
  auto* stage = Stage();
  if (stage) {
    stage->ShowHittingView(HittingView::ShootingTPS);
    stage->ShowShootingScreen();
  }
  isActive = true;
  if (stage) stage->ToolPicked();
  FaceTheFinish();
  initialRotation = GetTransform().EulerAnglesWorld();
  if (!crosshair) {
    if (auto* mark = bp::FindObject(Rifle::kCrosshairName)) {
      crosshair = mark->GetComponent<bp::ui::RectTransform>();
    }
  }
  if (auto* body = animator.Get()) {
    body->SetInteger(kHittingType, 2);
    body->SetBool(AnimBoolAIM, true);
  }
}

void ThrowingBehaviour::OnTouchBegin() {
  HittingBehaviour::OnTouchBegin();
  auto* supply = throwableResource.Get();
  Projectile* egg = supply ? supply->GetThrowable() : nullptr;
  // A failed supply is stored as null too, so the release then plays the throw without an egg.
  throwable = egg;
  if (!egg) return;
  bp::Transform& holder = hand ? hand->GetTransform() : GetTransform();
  egg->GetTransform().SetParent(&holder, false);
  egg->GetTransform().SetLocalPosition(bp::Vec3(0.0f));
  // Kinematic, the egg follows the hand it is parented to instead of falling out of it.
  if (auto* body = egg->rigidbody.Get()) body->SetKinematic(true);
  // An egg in hand touches nothing: the hand, the shield round the player.
  SetTouching(*egg, false);
}

void ThrowingBehaviour::SetTouching(Projectile& egg, bool touching) {
  for (auto* shell : egg.Owner().GetComponentsInChildren<bp::Collider>(true)) {
    shell->SetEnabled(touching);
  }
}

bp::Routine ThrowingBehaviour::ShootRoutine() {
  if (auto* body = animator.Get()) body->SetTrigger(AnimTriggerShoot);
  if (auto* egg = throwable.Get()) {
    bp::Transform& flying = egg->GetTransform();
    // The egg's place in the hand is read first: the aim, the fallback point and the release are
    // all measured from it.
    const bp::Vec3 from = flying.Position();
    const bp::Vec3 target =
        Aim::UnderTheCrosshair(crosshair.Get(), middleOffset, unitsFrontOfTheCamForMiddle,
                               from + GetTransform().Forward() * unitsFrontOfTheCamForMiddle);
    flying.SetParent(nullptr);
    // Turning comes before moving, because the step ahead and the push both use the egg's forward
    // axis. A target at the hand leaves the egg's rotation as it was.
    if (glm::length(target - from) > 1e-4f) flying.LookAt(target);
    // Let go just ahead of the hand, clear of the thrower's own arm.
    flying.SetPosition(from + flying.Forward() * kReleaseAhead);
    // Colliders return only after the egg has moved ahead; switched on in the hand, they could
    // touch the thrower.
    SetTouching(*egg, true);
    if (auto* body = egg->rigidbody.Get()) {
      // A kinematic body ignores forces, so this must come before the push.
      body->SetKinematic(false);
      body->AddForce(flying.Forward() * kThrowForce);
    }
    // The egg has left the hand, so a later release must not throw it again.
    throwable.Reset();
  }
  co_await bp::NextFrame();
}
