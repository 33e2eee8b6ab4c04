/*
 * Plays a shooting plan from the gun: for each entry it may warn the main player, waits, then
 * fires. The plan's offsets and its targets are read by the same shot index, so both lists must
 * stay equally long, and an offset of exactly zero means a hit. FireShot settles only at the
 * moment of firing whether a miss becomes a dodge fly-by, then passes the result on as a
 * PlannedShot.
 */
#include "characters/AIRifleShooter.h"

#include "characters/AIShooterData.h"
#include "characters/AnimatorConstants.h"
#include "characters/MainPlayer.h"
#include "characters/ScriptedShots.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/Rifle.h"
#include "mechanics/WeaponHolder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/CharacterController.h"
#include "progress/GameDataX.h"

namespace {

bool IsDodgeAvailable() {
  return GameDataX::Get(SettingsKeys::IsDodgeAvailable) == 1;
}

// False for a null player, which is what lets FireShot use main without a check in its dodge
// branch.
bool IsDodging(const MainPlayer* main) {
  return main && (main->dodgeState == MainPlayer::DodgeState::Rolling ||
                  main->dodgeState == MainPlayer::DodgeState::Jumping);
}

}  // namespace

void AIRifleShooter::Prepare() {
  SetRifleActive(true);
  if (bp::GameObject* tool = PrankToolSpawner::tool.Get()) tool->SetActive(false);
}

void AIRifleShooter::RefreshWeapon() {
  auto* holder = body.GetComponentInChildren<WeaponHolder>(true);
  if (!holder) {
    data.rifle = nullptr;
    return;
  }
  // A weapon lent to the main player for the round is everyone's gun in it.
  const Weapon* lent = MainPlayer::TemporaryWeapon;
  data.rifle = lent ? holder->GetWeapon(lent) : holder->GetCurrentWeapon(true);
}

void AIRifleShooter::SetRifleActive(bool value) {
  // The gun is looked up only when it is to be shown and none is held; hiding never fetches one.
  if (value && !data.rifle) RefreshWeapon();
  if (auto* gun = data.rifle.Get()) gun->Owner().SetActive(value);
}

bp::Routine AIRifleShooter::Shoot() {
  // The bullets leave the gun in its hands, in the tool rounds that have no tool too.
  SetRifleActive(true);
  MainPlayer* main = data.MainTarget();
  int targetState = 0;
  float waiting = 0.5f;
  for (std::size_t shot = 0; shot < data.shootingData.size(); ++shot) {
    // The last shot gets no warning of its own: in a plan of four, shots 0 to 2 warn and shot 3
    // keeps the marker and wait left by shot 2. A plan of one shot never warns.
    if (main && shot + 1 < data.shootingData.size()) WarnOfShot(*main, shot, targetState, waiting);
    co_await bp::WaitSeconds(waiting);
    // Looked up again because he may have gone during the wait.
    main = data.MainTarget();
    FireShot(main, shot);
    data.shootCount += 1;
  }
  if (main) main->AnimateTargetIndicator(false, false, bp::Vec3(0.0f), 0.0f);
}

void AIRifleShooter::WarnOfShot(MainPlayer& main, std::size_t shot, int& targetState,
                                float& waiting) {
  const BasePlayer* target = data.targetData[shot].Get();
  const bp::Vec3 plan = data.shootingData[shot];
  const bool hits = plan == bp::Vec3(0.0f);
  if (target != &main) {
    targetState = 0;
    main.AnimateTargetIndicator(false, false, plan, 0.0f);
  } else if (hits) {
    targetState = 1;
    main.AnimateTargetIndicator(true, true, bp::Vec3(0.0f), kLockDelay);
    // From the first planned hit on, the player gets a longer warning before every shot.
    waiting = 1.0f;
  } else {
    // True only for the first miss in a row aimed at him: miss, miss, a shot at another, miss
    // gives true, false, hidden, true. A planned hit before it also makes it false.
    const bool isHit = targetState == 0;
    targetState = 1;
    main.AnimateTargetIndicator(true, isHit, plan, 0.0f);
  }
}

void AIRifleShooter::FireShot(MainPlayer* main, std::size_t shot) {
  const bp::Vec3 plan = data.shootingData[shot];
  const bool hits = plan == bp::Vec3(0.0f);
  if (auto* animator = body.animator.Get()) animator->SetTrigger(AnimatorConstants::ShootTrigger);
  PlannedShot planned;
  BasePlayer* target = data.targetData[shot].Get();
  // A dodging main player draws any planned miss to himself, even one meant for an opponent.
  if (IsDodgeAvailable() && IsDodging(main) && !hits) {
    planned.kind = main->dodgeState == MainPlayer::DodgeState::Jumping ? ShotKind::DodgedOver
                                                                       : ShotKind::DodgedUnder;
    target = main;
    planned.target = main->GetTransform().Position();
  } else {
    // The target has gone since the plan was made; nothing is fired, but Shoot still counts the
    // shot.
    if (!target) return;
    planned.kind = hits ? ShotKind::Kill : ShotKind::Miss;
    // A target at (2, 0, 20) with the plan (0.5, 0, 0) is shot at (2.5, 0, 20).
    planned.target = target->GetTransform().Position() + plan;
    planned.offset = plan;
  }
  planned.victim = &target->Owner();
  // A fallen AI player has no controller left, so the velocity keeps its default.
  if (const auto* walker = target->characterController.Get()) {
    planned.targetVelocity = walker->Velocity();
  }
  FireFromTheGun(planned);
}

void AIRifleShooter::FireFromTheGun(const PlannedShot& shot) {
  Rifle* gun = data.rifle.Get();
  if (!gun) {
    bp::Log::Warning("[AIPlayer] {} has no gun to fire from; the shot is lost",
                     body.Owner().Name());
    return;
  }
  body.FaceFlat(PlannedPoint(shot));
  FireScriptedShot(*gun, shot);
}
