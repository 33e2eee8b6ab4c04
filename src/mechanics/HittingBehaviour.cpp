/*
 * Turns each frame's pointer and keyboard state into aiming and shots, and runs the coroutine that
 * walks the player to the tool. While isActive holds, OnFrame passes press, drag and release to
 * the virtual touch hooks; drags and arrow keys both fill rotationVector, which DoRotations
 * applies, and a release ends in Shoot. Shoot counts the shot, sets state to Waiting and starts
 * ShootRoutine. The base routine neither spends ammunition nor sets state back to ReadyToShoot;
 * DecreaseAmmo is a separate step that also updates the display.
 */
#include "mechanics/HittingBehaviour.h"

#include <glm/gtx/norm.hpp>

#include "core/AudioManager.h"
#include "core/EventBroker.h"
#include "core/Provided.h"
#include "core/ReferencePoints.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/ShotEvents.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "progress/GameDataX.h"

namespace {

constexpr float kWalkSpeedFactor = 0.5f;
constexpr float kWalkAnimationFactor = 0.75f;
// The walk's speed is spread over this many units of the run cycle.
constexpr float kWalkStride = 2.1f;
constexpr const char* kRunningBool = "isRunning";

}  // namespace

HittingStage* HittingBehaviour::Stage() {
  return Core::Provided<HittingStage>::Get();
}

void HittingBehaviour::OnCreate() {
  animator = GetComponent<bp::Animator>();
  characterController = GetComponent<bp::CharacterController>();
  const float dpi = bp::Input::Dpi();
  // A reading of zero or less gives way to the default constant. This and Sensitivity overwrite
  // whatever the fields held before creation.
  DPI = dpi > 0.0f ? dpi : static_cast<float>(GameDataX::Constants::DefaultDPI);
  Sensitivity = GameDataX::Constants::Sensitivity;
}

void HittingBehaviour::OnEnable() {
  ShowAmmo();
}

void HittingBehaviour::ShowAmmo() const {
  // The rifle without infiniteAmmo is the one case shown as limited; eggs and balls count as
  // unlimited although their remainingAmmo also starts at 3.
  const bool unlimited = infiniteAmmo || Tool() != MainGame::Management::LevelTool::Rifle;
  Core::Events::EventBroker::Publish(
      MainGame::Shots::AmmoChanged{remainingAmmo, unlimited, Tool()});
}

void HittingBehaviour::OnDisable() {
  // A walk cut short here does not reach its onFinish. Since OnEnable leaves isActive alone, input
  // stays off after re-enabling until something sets it.
  walking.Stop();
  if (auto* body = animator.Get()) body->SetBool(AnimBoolAIM, false);
  isActive = false;
}

void HittingBehaviour::OnFrame() {
  // This return covers the keyboard as well: with the pointer over the interface, Space and the
  // arrow keys do nothing, and a release there does not fire.
  if (!isActive || PointerOnTheInterface()) return;
  if (bp::Input::PointerDown()) {
    OnTouchBegin();
  } else if (bp::Input::PointerUp()) {
    OnTouchEnd();
  } else if (bp::Input::PointerHeld()) {
    OnTouchMove();
  }
  HandleKeyboard();
}

void HittingBehaviour::HandleKeyboard() {
  using bp::Input;
  using bp::Key;
  const float turn = kKeyTurnSpeed * bp::Time::Delta();
  // x is pitch and y is yaw, as TurnWithinLimits reads them. Opposite keys cancel out; at 30
  // degrees per second a frame of 0.02 s turns the aim by 0.6 degrees.
  const bp::Vec2 nudge{
      (Input::KeyHeld(Key::Down) ? turn : 0.0f) - (Input::KeyHeld(Key::Up) ? turn : 0.0f),
      (Input::KeyHeld(Key::Right) ? turn : 0.0f) - (Input::KeyHeld(Key::Left) ? turn : 0.0f)};
  if (nudge != bp::Vec2(0.0f)) {
    rotationVector = nudge;
    DoRotations();
  }
  // Space is the keyboard's press and release.
  if (Input::KeyDown(Key::Space)) OnTouchBegin();
  if (Input::KeyUp(Key::Space)) OnTouchEnd();
}

void HittingBehaviour::OnTouchBegin() {
  swipe.Begin(bp::Input::PointerPosition());
  if (auto* body = animator.Get()) {
    // A fire trigger still pending from an earlier shot could otherwise play as the player takes
    // aim.
    body->ResetTrigger(AnimTriggerShoot);
    body->SetBool(AnimBoolFocus, true);
  }
}

void HittingBehaviour::OnTouchEnd() {
  swipe.End(bp::Input::PointerPosition());
  Shoot();
}

void HittingBehaviour::OnTouchMove() {
  rotationVector = swipe.Move(
      bp::Input::PointerPosition(), bp::Time::Delta(),
      {DPI, Sensitivity, InterpolationSpeed, sensitivityMultiplier, kMaxRotationPerFrame});
  DoRotations();
}

void HittingBehaviour::Shoot() {
  // The count is tested even with infiniteAmmo set; that works because DecreaseAmmo then leaves it
  // untouched.
  if (remainingAmmo <= 0 || !ShootingCondition()) return;
  Vibration::VibrateLight();
  state = State::Waiting;
  shootCount += 1;
  shootRoutine = StartRoutine(ShootRoutine());
  swipe.Begin(bp::Vec2(0.0f));
}

bp::Routine HittingBehaviour::ShootRoutine() {
  co_await bp::NextFrame();
}

void HittingBehaviour::DecreaseAmmo() {
  if (!infiniteAmmo && remainingAmmo > 0) remainingAmmo -= 1;
  ShowAmmo();
}

void HittingBehaviour::TurnWithinLimits(bp::Transform& turned) {
  const bp::Vec3 at = turned.Position();
  turned.RotateAround(at, turned.Right(), rotationVector.x);
  turned.RotateAround(at, bp::axis::Up, rotationVector.y);
  // The turns are applied first and then cut back to 20 degrees of pitch and 60 of yaw either side
  // of initialRotation: with an initial yaw of 90, the limits are 30 and 150.
  bp::Vec3 euler = turned.EulerAnglesWorld();
  euler.x = bp::ClampAngle(euler.x, initialRotation.x - 20.0f, initialRotation.x + 20.0f);
  euler.y = bp::ClampAngle(euler.y, initialRotation.y - 60.0f, initialRotation.y + 60.0f);
  turned.SetEulerAnglesWorld(euler);
}

void HittingBehaviour::FaceTheFinish() {
  auto* finish = ReferencePoints::finishLine.Get();
  if (!finish) return;
  bp::Vec3 target = finish->GetTransform().Position();
  // Level with the player, so that he turns without tilting; the distance test below skips a
  // target with no direction to look in.
  target.y = GetTransform().Position().y;
  if (glm::distance2(target, GetTransform().Position()) > 1e-6f) GetTransform().LookAt(target);
}

void HittingBehaviour::GoToTheHittingSpot(std::function<void()> onFinish, bp::Vec3 positionOffset) {
  // A new call replaces a walk under way, whose onFinish is then dropped.
  walking.Stop();
  walking = StartRoutine(WalkToTheSpot(std::move(onFinish), positionOffset));
}

bp::Routine HittingBehaviour::WalkToTheSpot(std::function<void()> onFinish,
                                            bp::Vec3 positionOffset) {
  const float speed = movementSpeed * kWalkSpeedFactor;
  auto* body = animator.Get();
  if (body) body->SetSpeed(body->Speed() * kWalkAnimationFactor);
  auto* tool = PrankToolSpawner::tool.Get();
  if (!tool) co_await bp::WaitUntil([] { return PrankToolSpawner::tool.Get() != nullptr; });
  tool = PrankToolSpawner::tool.Get();
  bp::Vec3 target =
      tool ? tool->GetTransform().Position() + positionOffset : GetTransform().Position();
  if (auto* controller = characterController.Get()) controller->SetEnabled(true);
  if (auto* stage = Stage()) stage->ShowHittingView(HittingView::FollowCam);
  co_await bp::WaitSeconds(kRunnersHeadStart);
  if (body) body->SetBool(kRunningBool, true);
  bp::Transform& self = GetTransform();
  for (;;) {
    // Following the player's own height makes the arrival test purely horizontal, so slopes don't
    // keep him from arriving.
    target.y = self.Position().y;
    if (glm::distance2(target, self.Position()) < kArrivalDistanceSquared) break;
    self.LookAt(target);
    auto* controller = characterController.Get();
    // A velocity, not a distance: the default movementSpeed of 5 gives 5 * 0.5 / 2.1, about 1.19
    // m/s. SimpleMove takes it as it is, while the branch without a controller multiplies it by
    // the frame time.
    const bp::Vec3 step = self.Forward() * speed / kWalkStride;
    const bp::Vec3 before = self.Position();
    if (controller && controller->Enabled()) {
      controller->SimpleMove(step);
    } else {
      self.SetPosition(before + step * bp::Time::Delta());
    }
    // Close enough that a whole step would overshoot: arrive.
    if (glm::distance2(target, before) <= glm::length2(step * bp::Time::Delta())) {
      // The next pass then ends the loop. Beyond the 0.1 m arrival radius this needs a step of at
      // least 0.1 m, a frame of some 0.084 s at 1.19 m/s; without it, long frames could carry him
      // back and forth across the spot.
      self.SetPosition(target);
    }
    co_await bp::NextFrame();
  }
  if (body) body->SetBool(kRunningBool, false);
  if (auto* controller = characterController.Get()) controller->SetEnabled(false);
  FaceTheFinish();
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->DeactivateZone();
  if (body) {
    body->SetBool(AnimBoolAIM, true);
    body->SetSpeed(1.0f);
  }
  // Called last, when he already faces the finish and aims. It must hold a callable, since an
  // empty std::function throws.
  onFinish();
}
