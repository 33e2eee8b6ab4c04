#pragma once
// An opponent, seats 1 to 9. As a runner it runs its lane to the finish through its
// navigator, clears the line and cheers; it dies into a ragdoll and leaves the roster.
// Placement and identity come from the roster.

#include "characters/BasePlayer.h"
#include "characters/Difficulty.h"
#include "core/GameState.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <vector>

class CharacterControllerNavigator;
class IShootable;
class MainPlayer;
class Rifle;
struct PlannedShot;

class AIPlayer final : public BasePlayer {
 public:
  void OnCreate() override;
  void OnStart() override;
  // The time spent as the shooter, which steadies a tool's aim (AIPlayerThrowing.cpp).
  void OnFixedStep() override;

  void Reset() override;
  void Die() override;
  void EquipIdentity() override;
  void StartRunning() override;
  void StartHitting() override;
  void StopHitting() override;
  void StopRunning() override;

  // The navigator's finish action: steps past the line, out of the way of those behind,
  // and cheers at the main player.
  void OnFinishCrossed();
  float MovementSpeed() const;
  bool IsCheering() const { return cheering.IsRunning(); }

  // Where a runner of seat `index` waits once past the finish line at `finish`: in its
  // lane, the seats sharing a lane a metre apart.
  static bp::Vec3 ClearSpot(bp::Vec3 finish, int index, int characterCount);

  // Whether the marker of a new opponent shows over this seat at the menu: on the last seat,
  // before the first round, once every eleven wins up to 55.
  static bool IsNewOpponent(int gamesWon, int index, int characterCount, int round);
  // Where a shooter stands: at the rifle, or halfway to the tool it aims from afar.
  static bp::Vec3 FiringSpot(bp::Vec3 tool, bp::Vec3 shooter,
                             MainGame::Management::MinigameType minigame);
  // The gun of the round shown in the hands, or put away.
  void SetRifleActive(bool value);

  // One target drawn for a planned shot: the main player less often the more he has died
  // or been revived, else one of the opponents; null when no one is left to aim at. A tool
  // is aimed only at those who can still be hit.
  BasePlayer* ChooseTarget(bool onlyThoseWhoCanDie = false) const;

  // Raised once when a death is accepted, after the roster has been told; the round flow
  // listens (AI died).
  bp::Event<AIPlayer&> Died;

  bp::Ref<CharacterControllerNavigator> navigator;
  // Editor data: the marker that flags a new opponent.
  bp::Ref<bp::GameObject> newOpponentIdentifier;
  // The gun model this AI shoots with, taken from its weapon holder when it shoots.
  bp::Ref<Rifle> rifle;
  Difficulty currentDifficulty;
  float speed = 4.0f;  // running speed while the main player shoots, drawn from the tier
  float probabilityAdjuster = 0.0f;

  // The shooter's round: whom it may aim at (captured when it became the shooter), the plan
  // and the targets of its shots.
  std::vector<bp::Ref<BasePlayer>> targets;
  std::vector<bp::Vec3> shootingData;
  std::vector<bp::Ref<BasePlayer>> targetData;
  int dieOrReviveCount = 0;
  int shootCount = 0;
  float shootingTimer = 0.0f;
  bp::RoutineHandle shootRoutine;

  // Aiming a tool (a ball, the egg nest): seconds per shot (from the identity), the
  // smoothing rate of the aim point per second, the target and the aim point of the last
  // frame, and the factor in the aim error.
  float shootingInterval = 0.5f;
  float aimSpeed = 50.0f;
  bp::Ref<BasePlayer> aimTarget;
  bp::Ref<BasePlayer> prevTarget;
  bp::Vec3 prevAimPos{0.0f};
  float difficultyMultiplier = 1.0f;

  // Seconds of aiming with 10 characters, on top of the identity's.
  static constexpr float kCrowdAimDelay = 0.5f;
  // Metres above a target's feet that a tool is aimed at.
  static constexpr float kAimHeight = 0.75f;
  // Seconds before the throw from which the aim drops its height offset.
  static constexpr float kSteadyAimSeconds = 2.0f;

  // Metres of the main player's way to the finish per planned bullet.
  static constexpr float kMetresPerBullet = 3.5f;
  // Seconds before the lock marker of a planned hit pops up.
  static constexpr float kLockDelay = 0.01f;

  // Metres per second that a fresh ragdoll is thrown with, every part alike, so that the
  // body topples as one instead of tearing at its joints.
  static constexpr float kFallSpeed = 3.5f;

  // The running speed of the round's role (the tier's when the main player shoots).
  void RefreshMovementSpeed();

 private:
  void RefreshWeapon();
  void SetNewOpponentShown(bool shown);
  // A tier by the weights of this seat and tournament, and its speed and adjuster.
  void DrawDifficulty();
  bp::Routine Cheer();
  // Walks to the firing spot, then plans and fires (AIPlayerShooting.cpp).
  bp::Routine Shoot();
  bp::Routine FireThePlan();
  // The ball and egg rounds: aims the tool at one target after another and shoots it, until
  // no one is left to aim at (AIPlayerThrowing.cpp).
  bp::Routine AimTheTool();
  void AimAt(IShootable& tool, const BasePlayer& target, bp::Vec3 offset);
  // After a kick, the next ball on the spot (AIPlayerKicking.cpp).
  bp::Routine TakeTheNextBall();
  float AimErrorNow(bp::Vec3 offset) const;
  void PlanShots();
  void WarnOfShot(MainPlayer& main, std::size_t shot, int& targetState, float& waiting);
  void FireShot(MainPlayer* main, std::size_t shot);
  // Faces the shot's planned point and fires it from the gun in its hands.
  void FireFromTheGun(const PlannedShot& shot);
  // One frame after death: a headshot's bonus, then the walkers go and the ragdoll is thrown.
  bp::Routine FallAway();
  // The main player shot and hit the head or the backside.
  bool WasShotThereByTheMainPlayer() const;
  bp::Vec3 FallDirection() const;

  bp::RoutineHandle cheering;
};
