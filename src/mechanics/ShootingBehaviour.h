#pragma once
// The main player's rifle: press to look through the scope, drag to aim, release to fire.
// Ten seconds after a shot without a new press, or when the ammunition has run out, the
// scope comes down again.

#include "mechanics/HittingBehaviour.h"

class Rifle;
class Weapon;

class ShootingBehaviour final : public HittingBehaviour {
 public:
  // Real seconds between the press and the body's hiding behind the scope.
  static constexpr float kHideBodyDelay = 0.33f;
  static constexpr float kFireDelay = 0.05f;
  static constexpr float kUnfocusDelay = 10.0f;
  static constexpr float kShotForce = 3333.0f;

  bool ShootingCondition() const override;
  void OnEnable() override;
  void OnDisable() override;

  void Unfocus();
  void StopDelayedUnfocus() { shootRoutine.Stop(); }
  void EquipWeapon(Rifle* gun);
  void EquipTemporaryWeapon(const Weapon* weapon);
  bool IsFocused() const { return isFocused; }

  bp::Ref<Rifle> rifle;

 protected:
  void OnTouchBegin() override;
  void DoRotations() override { TurnWithinLimits(GetTransform()); }
  bp::Routine ShootRoutine() override;

 private:
  void OnArrived();
  void Focus();
  void SetBodyVisible(bool visible);
  void ShowRifle(bool shown);

  bool isFocused = false;
  bp::RoutineHandle hideBody;
  bp::ListenerId ammoRanOutListener = 0;
};
