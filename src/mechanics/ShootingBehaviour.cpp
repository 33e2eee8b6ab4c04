/*
 * Walks the main player to the shooting spot and runs the rifle from there. OnEnable finds a gun
 * and sets off; OnArrived shows the screen and the gun and turns isActive on. A press focuses the
 * scope, ShootRoutine fires and later unfocuses, and isFocused keeps either change from being made
 * twice running.
 */
#include "mechanics/ShootingBehaviour.h"

#include "mechanics/PrankToolSpawner.h"
#include "mechanics/Rifle.h"
#include "mechanics/WeaponHolder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "progress/EquipmentManager.h"

namespace {
constexpr const char* kHittingType = "HittingType";
constexpr const char* kGetReadyState = "GetReadyToFire";
}  // namespace

bool ShootingBehaviour::ShootingCondition() const {
  const Rifle* gun = rifle.Get();
  return gun && gun->canFire;
}

void ShootingBehaviour::OnEnable() {
  if (auto* stage = Stage()) {
    ammoRanOutListener = stage->AmmoRanOut().AddListener([this] { Unfocus(); });
  }
  HittingBehaviour::OnEnable();
  if (!rifle) {
    auto* holder = GetComponentInChildren<WeaponHolder>(true);
    EquipWeapon(holder ? holder->GetCurrentWeapon(false) : nullptr);
  }
  isActive = false;
  GoToTheHittingSpot([this] { OnArrived(); });
}

void ShootingBehaviour::OnDisable() {
  if (auto* stage = Stage(); stage && ammoRanOutListener) {
    stage->AmmoRanOut().RemoveListener(ammoRanOutListener);
  }
  // Clearing the id keeps a second disable from removing a listener that is no longer ours.
  ammoRanOutListener = 0;
  HittingBehaviour::OnDisable();
  ShowRifle(false);
}

void ShootingBehaviour::EquipWeapon(Rifle* gun) {
  rifle = gun;
  if (gun) gun->ammunition = this;
}

void ShootingBehaviour::EquipTemporaryWeapon(const Weapon* weapon) {
  // Whether the old gun was showing is read before it is hidden, since ShowRifle works on
  // whichever gun `rifle` holds at the time. The new gun then takes over the same visibility.
  const bool shown = rifle && rifle->Owner().ActiveSelf();
  ShowRifle(false);
  auto* holder = GetComponentInChildren<WeaponHolder>(true);
  EquipWeapon(holder ? holder->GetWeapon(weapon) : nullptr);
  if (shown) ShowRifle(true);
}

void ShootingBehaviour::OnArrived() {
  auto* stage = Stage();
  if (stage) {
    stage->ShowHittingView(HittingView::ShootingUnfocused);
    stage->ShowShootingScreen();
  }
  ShowRifle(true);
  FaceTheFinish();
  initialRotation = GetTransform().EulerAnglesWorld();
  if (auto* tool = PrankToolSpawner::tool.Get()) tool->SetActive(false);
  if (auto* body = animator.Get()) {
    body->SetBool(AnimBoolAIM, true);
    body->SetInteger(kHittingType, 0);
  }
  isActive = true;
  if (stage) stage->ToolPicked();
  // A finger already down on arrival counts as a press, so the player need not lift it first.
  if (bp::Input::PointerHeld()) OnTouchBegin();
}

void ShootingBehaviour::OnTouchBegin() {
  HittingBehaviour::OnTouchBegin();
  // A shot's routine may still be waiting to lower the scope; left running, it would do so in the
  // middle of this new aim.
  shootRoutine.Stop();
  Focus();
}

void ShootingBehaviour::Focus() {
  if (isFocused) return;
  isFocused = true;
  if (auto* stage = Stage()) stage->ShowHittingView(HittingView::ShootingFPS);
  if (auto* body = animator.Get()) body->SetBool(AnimBoolFocus, true);
  hideBody = Invoke([this] { SetBodyVisible(false); }, kHideBodyDelay, true);
}

void ShootingBehaviour::Unfocus() {
  if (!isFocused) return;
  isFocused = false;
  // If the scope comes down within 0.33 s of going up, the hiding is still pending and would
  // otherwise make the body vanish afterwards.
  hideBody.Stop();
  if (auto* stage = Stage()) stage->ShowHittingView(HittingView::ShootingUnfocused);
  if (auto* body = animator.Get()) body->SetBool(AnimBoolFocus, false);
  SetBodyVisible(true);
}

bp::Routine ShootingBehaviour::ShootRoutine() {
  if (auto* body = animator.Get()) body->Play(kGetReadyState);
  co_await bp::WaitRealSeconds(kFireDelay);
  if (auto* body = animator.Get()) body->SetTrigger(AnimTriggerShoot);
  // The gun is looked up after the wait, since it may have been swapped or removed meanwhile. The
  // waits run on real time, so slow motion does not stretch them.
  if (auto* gun = rifle.Get()) gun->Shoot(true, kShotForce, true);
  co_await bp::WaitRealSeconds(kUnfocusDelay);
  Unfocus();
}

void ShootingBehaviour::SetBodyVisible(bool visible) {
  if (auto* wardrobe = GetComponent<Equippable::EquipmentManager>()) {
    wardrobe->SetCharacterVisible(visible);
  }
}

void ShootingBehaviour::ShowRifle(bool shown) {
  if (auto* gun = rifle.Get()) gun->Owner().SetActive(shown);
}
