// The AI player as the round's shooter: it walks to the prank tool, plans its shots, warns
// the main player of each one through his target indicator, and fires by the plan from
// the gun in its hands. A planned hit kills whether the main player dodges or not, and
// no one else; a dodge turns a miss into a fly-by over or under him.

#include <algorithm>
#include <cmath>

#include "characters/AIPlayer.h"
#include "characters/AIPlayerThrowing.h"
#include "characters/AnimatorConstants.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/CharacterRoster.h"
#include "characters/MainPlayer.h"
#include "characters/ProbabilityTest.h"
#include "characters/ScriptedShots.h"
#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "core/RandomChoice.h"
#include "core/ReferencePoints.h"
#include "mechanics/HittingStage.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/Rifle.h"
#include "mechanics/WeaponHolder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/CharacterController.h"
#include "progress/GameDataX.h"

namespace {

bool IsDodgeAvailable() {
  return GameDataX::Get(SettingsKeys::IsDodgeAvailable) == 1;
}

using MainGame::Management::MinigameType;

MinigameType MinigameOfTheRound() {
  const auto* stage = Core::Provided<HittingStage>::Get();
  return stage ? stage->MinigameOfTheRound() : MinigameType::Shooting;
}

bool IsRifleRound() {
  return IsRifleLevel(MinigameOfTheRound());
}

MainPlayer* MainOf(const std::vector<bp::Ref<BasePlayer>>& players) {
  for (const auto& player : players) {
    if (auto* main = dynamic_cast<MainPlayer*>(player.Get())) return main;
  }
  return nullptr;
}

}  // namespace

void AIPlayer::StartHitting() {
  BasePlayer::StartHitting();
  SetNewOpponentShown(false);
  targets.clear();
  if (const auto* roster = Core::Provided<CharacterRoster>::Get()) {
    for (BasePlayer* player : roster->ActivePlayers()) {
      if (player != this) targets.emplace_back(player);
    }
  }
  const bp::GameObject* tool = PrankToolSpawner::tool.Get();
  const bp::Vec3 at = GetTransform().Position();
  const bp::Vec3 spot =
      tool ? FiringSpot(tool->GetTransform().Position(), at, MinigameOfTheRound()) : at;
  auto* walker = navigator.Get();
  if (!walker) return;
  walker->GoToPosition(spot, [this] { shootRoutine = StartRoutine(Shoot()); });
}

void AIPlayer::StopHitting() {
  // Put away even when the plan has run out, so no gun stays in the hand of a runner.
  SetRifleActive(false);
  if (!shootRoutine.IsRunning()) return;
  shootRoutine.Stop();
  shootRoutine = {};
  // Stopped before its last shot: the warning it left up goes too.
  if (MainPlayer* main = MainOf(targets))
    main->AnimateTargetIndicator(false, false, bp::Vec3(0.0f), 0.0f);
}

bp::Vec3 AIPlayer::FiringSpot(bp::Vec3 tool, bp::Vec3 shooter, MinigameType minigame) {
  if (IsRifleLevel(minigame)) return tool;
  return tool + (shooter - tool) * 0.5f;
}

void AIPlayer::RefreshWeapon() {
  auto* holder = GetComponentInChildren<WeaponHolder>(true);
  if (!holder) {
    rifle = nullptr;
    return;
  }
  // A weapon lent to the main player for the round is everyone's gun in it.
  const Weapon* lent = MainPlayer::TemporaryWeapon;
  rifle = lent ? holder->GetWeapon(lent) : holder->GetCurrentWeapon(true);
}

void AIPlayer::SetRifleActive(bool value) {
  if (value && !rifle) RefreshWeapon();
  if (auto* gun = rifle.Get()) gun->Owner().SetActive(value);
}

BasePlayer* AIPlayer::ChooseTarget(bool onlyThoseWhoCanDie) const {
  std::vector<BasePlayer*> opponents;
  BasePlayer* main = nullptr;
  for (const auto& target : targets) {
    BasePlayer* player = target.Get();
    if (!player || (onlyThoseWhoCanDie && !player->CanDie())) continue;
    if (player->index == 0) {
      if (!main) main = player;
    } else {
      opponents.push_back(player);
    }
  }
  // Nobody left to aim at ends the shooting.
  if (!main && opponents.empty()) return nullptr;
  while (true) {
    const int r = bp::Random::Range(0, 100);
    if (r < 50 - 20 * dieOrReviveCount) {
      if (main) return main;
    } else {
      return opponents.empty() ? main : Core::Utils::tamsel::ListExtensions::GetRandom(opponents);
    }
  }
}

void AIPlayer::PlanShots() {
  shootingData.clear();
  targetData.clear();
  const MainPlayer* main = MainOf(targets);
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  auto* planner = ProbabilityTest::Instance();
  if (!main || !finish || !planner) return;
  const float way =
      glm::length(finish->GetTransform().Position() - main->GetTransform().Position());
  const int bulletCount = static_cast<int>(way / kMetresPerBullet);
  const auto* roster = Core::Provided<CharacterRoster>::Get();
  const int alive = roster ? static_cast<int>(roster->ActivePlayers().size()) : 0;
  shootingData = planner->GetShootingData(bulletCount, alive, probabilityAdjuster);
  for (std::size_t shot = 0; shot < shootingData.size(); ++shot) {
    BasePlayer* target = ChooseTarget();
    if (!target) {
      shootingData.resize(shot);
      break;
    }
    targetData.emplace_back(target);
  }
}

bp::Routine AIPlayer::Shoot() {
  if (const auto* tally = Core::Provided<TournamentTally>::Get()) {
    dieOrReviveCount = tally->DieOrReviveCount();
  }
  DrawDifficulty();
  PlanShots();
  const bool rifleRound = IsRifleRound();
  if (rifleRound) {
    SetRifleActive(true);
    // He has taken the gun from the stand.
    if (bp::GameObject* tool = PrankToolSpawner::tool.Get()) tool->SetActive(false);
  }
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->DeactivateZone();
  state = State::Hitting;
  shootingTimer = 0.0f;
  if (auto* body = animator.Get()) body->SetBool(AnimatorConstants::AimingBool, true);
  co_await bp::WaitSeconds(std::max(0.0f, AIPlayerThrowing::MapLength() / 30.0f - 0.5f));
  if (rifleRound || !AIPlayerThrowing::ToolOfTheRound()) {
    co_await FireThePlan();
  } else {
    co_await AimTheTool();
  }
}

bp::Routine AIPlayer::FireThePlan() {
  // The bullets leave the gun in its hands, in the tool rounds that have no tool too.
  SetRifleActive(true);
  MainPlayer* main = MainOf(targets);
  int targetState = 0;
  float waiting = 0.5f;
  for (std::size_t shot = 0; shot < shootingData.size(); ++shot) {
    if (main && shot + 1 < shootingData.size()) WarnOfShot(*main, shot, targetState, waiting);
    co_await bp::WaitSeconds(waiting);
    main = MainOf(targets);
    FireShot(main, shot);
    shootCount += 1;
  }
  if (main) main->AnimateTargetIndicator(false, false, bp::Vec3(0.0f), 0.0f);
}

void AIPlayer::WarnOfShot(MainPlayer& main, std::size_t shot, int& targetState, float& waiting) {
  const BasePlayer* target = targetData[shot].Get();
  const bp::Vec3 plan = shootingData[shot];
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
    const bool isHit = targetState == 0;
    targetState = 1;
    main.AnimateTargetIndicator(true, isHit, plan, 0.0f);
  }
}

void AIPlayer::FireShot(MainPlayer* main, std::size_t shot) {
  const bp::Vec3 plan = shootingData[shot];
  const bool hits = plan == bp::Vec3(0.0f);
  if (auto* body = animator.Get()) body->SetTrigger(AnimatorConstants::ShootTrigger);
  const bool dodging = main && (main->dodgeState == MainPlayer::DodgeState::Rolling ||
                                main->dodgeState == MainPlayer::DodgeState::Jumping);
  PlannedShot planned;
  BasePlayer* target = targetData[shot].Get();
  if (IsDodgeAvailable() && dodging && !hits) {
    planned.kind = main->dodgeState == MainPlayer::DodgeState::Jumping ? ShotKind::DodgedOver
                                                                       : ShotKind::DodgedUnder;
    target = main;
    planned.target = main->GetTransform().Position();
  } else {
    if (!target) return;
    planned.kind = hits ? ShotKind::Kill : ShotKind::Miss;
    planned.target = target->GetTransform().Position() + plan;
    planned.offset = plan;
  }
  planned.victim = &target->Owner();
  if (const auto* walker = target->characterController.Get()) {
    planned.targetVelocity = walker->Velocity();
  }
  FireFromTheGun(planned);
}

void AIPlayer::FireFromTheGun(const PlannedShot& shot) {
  Rifle* gun = rifle.Get();
  if (!gun) {
    bp::Log::Warning("[AIPlayer] {} has no gun to fire from; the shot is lost", Owner().Name());
    return;
  }
  FaceFlat(PlannedPoint(shot));
  FireScriptedShot(*gun, shot);
}
