#pragma once
// An opponent, seats 1 to 9: placed, dressed and given a difficulty by the roster, and
// dying into a ragdoll that leaves it. Each round it plays one role: the runner, or the
// shooter that the level kind calls for (the rifle, a ball, the eggs), which it walks to
// the firing spot and starts.

#include "characters/AIBallKicker.h"
#include "characters/AIEggThrower.h"
#include "characters/AIRifleShooter.h"
#include "characters/AIRunner.h"
#include "characters/AIShooterData.h"
#include "characters/BasePlayer.h"
#include "characters/Difficulty.h"
#include "core/GameState.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

class CharacterControllerNavigator;

// The shooter's data is a base, not a member, so that its fields read as the AI player's
// own (ai.shootingData) while the roles are handed just that part of it.
class AIPlayer final : public BasePlayer, public AIShooterData {
 public:
  void OnCreate() override;
  void OnStart() override;
  // The time spent as the shooter, which steadies a tool's aim.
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
  void OnFinishCrossed() { runner.OnFinishCrossed(); }
  float MovementSpeed() const;
  bool IsCheering() const { return runner.IsCheering(); }

  // Whether the marker of a new opponent shows over this seat at the menu: on the last seat,
  // before the first round, once every eleven wins up to 55.
  static bool IsNewOpponent(int gamesWon, int index, int characterCount, int round);
  // Where a shooter stands: at the rifle, or halfway to the tool it aims from afar.
  static bp::Vec3 FiringSpot(bp::Vec3 tool, bp::Vec3 shooter,
                             MainGame::Management::MinigameType minigame);
  // The gun of the round shown in the hands, or put away.
  void SetRifleActive(bool value) { rifleShooter.SetRifleActive(value); }
  // How it shoots in a level of this kind.
  AIShooterRole& ShooterFor(MainGame::Management::MinigameType minigame);

  // Raised once when a death is accepted, after the roster has been told; the round flow
  // listens (AI died).
  bp::Event<AIPlayer&> Died;

  bp::Ref<CharacterControllerNavigator> navigator;
  // Editor data: the marker that flags a new opponent.
  bp::Ref<bp::GameObject> newOpponentIdentifier;
  Difficulty currentDifficulty;
  float speed = 4.0f;  // running speed while the main player shoots, drawn from the tier
  float probabilityAdjuster = 0.0f;
  bp::RoutineHandle shootRoutine;

  // Seconds of aiming with 10 characters, on top of the identity's.
  static constexpr float kCrowdAimDelay = 0.5f;
  // Metres of the main player's way to the finish per planned bullet.
  static constexpr float kMetresPerBullet = 3.5f;
  // The bullets planned for a way of `metres`: one per whole stretch.
  static int PlannedBulletCount(float metres);
  // Metres per second that a fresh ragdoll is thrown with, every part alike, so that the
  // body topples as one instead of tearing at its joints.
  static constexpr float kFallSpeed = 3.5f;

  // The running speed of the round's role (the tier's when the main player shoots).
  void RefreshMovementSpeed();

 private:
  void SetNewOpponentShown(bool shown);
  // A tier by the weights of this seat and tournament, and its speed and adjuster.
  void DrawDifficulty();
  // At the firing spot: plans, takes up the role's tool and shoots (AIPlayerShooting.cpp).
  bp::Routine Shoot();
  void PlanShots();
  // One frame after death: a headshot's bonus, then the walkers go and the ragdoll is thrown.
  bp::Routine FallAway();
  // The main player shot and hit the head or the backside.
  bool WasShotThereByTheMainPlayer() const;
  bp::Vec3 FallDirection() const;

  // Its roles, one object each for the whole scene; the shooter of a round is picked from
  // them by ShooterFor.
  AIRunner runner{*this, navigator};
  AIRifleShooter rifleShooter{*this, *this};
  AIBallKicker ballKicker{*this, *this};
  AIEggThrower eggThrower{*this, *this};
};
