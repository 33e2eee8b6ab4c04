#pragma once
// The common base of the main player's hitting behaviours (the rifle, the eggs, the balls).
// It walks the player to the prank tool, turns the pointer into press / drag / release and
// the keyboard into nudges and a trigger, turns drags into a rotation this frame, fires on
// release when a shot is allowed, and keeps the round's ammunition (only the rifle uses it).
//
// A behaviour is enabled when the main player becomes the shooter and processes input only
// while `isActive`, which the subclasses set on arrival at the tool.

#include <functional>
#include <string>

#include "core/LevelKinds.h"
#include "mechanics/HittingStage.h"
#include "mechanics/SwipeTurn.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace bp {
class Animator;
class CharacterController;
namespace ui {
class RectTransform;
}
}  // namespace bp

class HittingBehaviour : public bp::Component {
 public:
  enum class State { ReadyToShoot = 0, Waiting = 1 };

  static constexpr int kRoundsPerRound = 3;
  // Longest turn of one frame, in degrees.
  static constexpr float kMaxRotationPerFrame = 20.0f;
  // The arrow keys turn the aim this fast, in degrees per second.
  static constexpr float kKeyTurnSpeed = 30.0f;
  // Seconds the runners have before the shooter sets off for his tool: when he takes aim
  // they are spread out ahead of him, not streaming past his scope.
  static constexpr float kRunnersHeadStart = 2.0f;
  // Squared metres from the spot that count as there.
  static constexpr float kArrivalDistanceSquared = 0.01f;

  void OnCreate() override;
  void OnFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual bool ShootingCondition() const { return true; }
  // What the behaviour hits with; a rifle's rounds run out, eggs and kicks do not.
  virtual MainGame::Management::LevelTool Tool() const {
    return MainGame::Management::LevelTool::Rifle;
  }

  // Fires if allowed: ammunition left and the tool ready.
  void Shoot();
  // One round used, unless the ammunition is infinite; the display hears of it either way.
  void DecreaseAmmo();
  // Tells the display what is left in hand.
  void ShowAmmo() const;
  // Walks to the prank tool (plus `positionOffset`), then faces the finish and calls
  // `onFinish`.
  void GoToTheHittingSpot(std::function<void()> onFinish, bp::Vec3 positionOffset = bp::Vec3(0));

  bool infiniteAmmo = false;
  int remainingAmmo = kRoundsPerRound;
  std::string AnimBoolAIM = "isAiming";
  std::string AnimBoolFocus = "isFocused";
  std::string AnimTriggerShoot = "Fire";
  float Sensitivity = 3.0f;
  float InterpolationSpeed = 20.0f;  // per second
  float DPI = 100.0f;
  float sensitivityMultiplier = 1.0f;
  // Metres per second of the walk to the tool; the main player sets his own.
  float movementSpeed = 5.0f;
  bp::Vec3 initialRotation{0.0f};
  bool isActive = true;
  // Shots fired this round.
  int shootCount = 0;
  State state = State::ReadyToShoot;

  SwipeTurn swipe;
  bp::Vec2 rotationVector{0.0f};

 protected:
  virtual void OnTouchBegin();
  virtual void OnTouchEnd();
  virtual void OnTouchMove();
  virtual void DoRotations() {}
  virtual bp::Routine ShootRoutine();

  // Turns the player about its right axis and the world's up, within the aim limits.
  void TurnWithinLimits(bp::Transform& turned);
  void FaceTheFinish();
  static HittingStage* Stage();

  bp::Ref<bp::Animator> animator;
  bp::Ref<bp::CharacterController> characterController;
  bp::RoutineHandle shootRoutine;

 private:
  void HandleKeyboard();
  bp::Routine WalkToTheSpot(std::function<void()> onFinish, bp::Vec3 positionOffset);

  bp::RoutineHandle walking;
};
