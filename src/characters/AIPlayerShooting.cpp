// The AI player becoming the round's shooter: it walks to the prank tool, plans its shots
// and takes up what the level kind gives it to shoot with; the role does the shooting.

#include <algorithm>

#include "characters/AIPlayer.h"
#include "characters/AnimatorConstants.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/CharacterRoster.h"
#include "characters/MainPlayer.h"
#include "characters/ProbabilityTest.h"
#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "core/ReferencePoints.h"
#include "mechanics/HittingStage.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"

namespace {

using MainGame::Management::LevelTool;
using MainGame::Management::MinigameType;

MinigameType MinigameOfTheRound() {
  const auto* stage = Core::Provided<HittingStage>::Get();
  return stage ? stage->MinigameOfTheRound() : MinigameType::Shooting;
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
  if (MainPlayer* main = MainTarget()) {
    main->AnimateTargetIndicator(false, false, bp::Vec3(0.0f), 0.0f);
  }
}

bp::Vec3 AIPlayer::FiringSpot(bp::Vec3 tool, bp::Vec3 shooter, MinigameType minigame) {
  if (IsRifleLevel(minigame)) return tool;
  return tool + (shooter - tool) * 0.5f;
}

AIShooterRole& AIPlayer::ShooterFor(MinigameType minigame) {
  switch (LevelKindOf(minigame).tool) {
    case LevelTool::Ball:
      return ballKicker;
    case LevelTool::Egg:
      return eggThrower;
    case LevelTool::Rifle:
      break;
  }
  return rifleShooter;
}

int AIPlayer::PlannedBulletCount(float metres) {
  return static_cast<int>(metres / kMetresPerBullet);
}

void AIPlayer::PlanShots() {
  shootingData.clear();
  targetData.clear();
  const MainPlayer* main = MainTarget();
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  auto* planner = ProbabilityTest::Instance();
  if (!main || !finish || !planner) return;
  const float way =
      glm::length(finish->GetTransform().Position() - main->GetTransform().Position());
  const int bulletCount = PlannedBulletCount(way);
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
  AIShooterRole& role = ShooterFor(MinigameOfTheRound());
  role.Prepare();
  if (auto* spawner = bp::FindFirst<PrankToolSpawner>()) spawner->DeactivateZone();
  state = State::Hitting;
  shootingTimer = 0.0f;
  if (auto* body = animator.Get()) body->SetBool(AnimatorConstants::AimingBool, true);
  co_await bp::WaitSeconds(std::max(0.0f, AIShooterRound::MapLength() / 30.0f - 0.5f));
  // A tool round whose tool is not there fires its plan from the gun instead.
  AIShooterRole& shooting = role.HasItsTool() ? role : rifleShooter;
  co_await shooting.Shoot();
}
