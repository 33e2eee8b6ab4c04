// The AI player as the shooter of a ball level: it stands halfway to the ball, and for each
// kick draws a target, turns to it and aims the ball for its shooting interval, the aim
// point closing on the target and thrown aside by an error that shrinks the longer it
// shoots; then it kicks and takes the next ball. Physics decides who is hit.

#include <glm/gtx/norm.hpp>

#include "characters/AIPlayer.h"
#include "characters/AimError.h"
#include "characters/CharacterRoster.h"
#include "core/Provided.h"
#include "core/ReferencePoints.h"
#include "mechanics/Ball.h"
#include "mechanics/HittingStage.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"

using MainGame::Management::MinigameType;

namespace {

// Metres above a target's feet that the aim goes for.
constexpr float kAimHeight = 0.75f;
// The aim per second on the main player, and on anyone else.
constexpr float kAimSpeedAtTheMainPlayer = 2.5f;
constexpr float kAimSpeedAtOthers = 2.0f;
// In the last seconds of each aim the lift for distance goes.
constexpr float kSteadySeconds = 2.0f;
constexpr float kNewBallSeconds = 0.1f;  // real time
// The lift for distance: a metre per this many of the way still to run.
constexpr float kLiftPerMetre = 60.0f;

MinigameType LevelKind() {
  const auto* stage = Core::Provided<HittingStage>::Get();
  return stage ? stage->MinigameOfTheRound() : MinigameType::Shooting;
}

float DistanceToTheFinish(const BasePlayer& player) {
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  return finish ? glm::distance(finish->GetTransform().Position(), player.GetTransform().Position())
                : 0.0f;
}

Ball* BallOnTheSpot() {
  bp::GameObject* tool = PrankToolSpawner::tool.Get();
  return tool ? tool->GetComponent<Ball>() : nullptr;
}

}  // namespace

bool AIPlayer::InARifleLevel() {
  const MinigameType kind = LevelKind();
  return kind == MinigameType::Shooting || kind == MinigameType::BossLevel;
}

bool AIPlayer::InABallLevel() {
  const MinigameType kind = LevelKind();
  return kind == MinigameType::FootballKicking || kind == MinigameType::Golf ||
         kind == MinigameType::PilatesKicking;
}

void AIPlayer::OnFixedStep() {
  if (state == State::Hitting) shootingTimer += bp::Time::Delta();
}

bp::Routine AIPlayer::KickAtTargets() {
  auto* spawner = bp::FindFirst<PrankToolSpawner>();
  IShootable* ball = BallOnTheSpot();
  for (;;) {
    BasePlayer* target = ChooseTarget();
    if (!target) co_return;
    aimTarget = target;
    bp::Vec3 offset{0.0f, (MapLength() - DistanceToTheFinish(*target)) / kLiftPerMetre, 0.0f};
    if (prevTarget.Get() != target) {
      bp::Vec3 face = target->GetTransform().Position() + bp::Vec3(0.0f, kAimHeight, 0.0f);
      face.y = GetTransform().Position().y;
      if (glm::distance2(face, GetTransform().Position()) > 1e-6f) GetTransform().LookAt(face);
    }
    prevTarget = target;
    if (ball) ball->StartShowingPath();
    aimSpeed = target->index == 0 ? kAimSpeedAtTheMainPlayer : kAimSpeedAtOthers;
    for (float left = shootingInterval; left > 0.0f; left -= bp::Time::Delta()) {
      if (left < kSteadySeconds) offset = bp::Vec3(0.0f);
      // A target gone mid-aim (out of the round) leaves the aim where it was.
      if (const BasePlayer* aimed = aimTarget.Get()) AimAt(*aimed, offset, ball);
      co_await bp::NextFrame();
    }
    if (ball) ball->Shoot();
    co_await bp::WaitRealSeconds(kNewBallSeconds);
    ball = spawner ? spawner->GetNewBall() : nullptr;
  }
}

void AIPlayer::AimAt(const BasePlayer& target, bp::Vec3 offset, IShootable* tool) {
  const bp::Vec3 goal =
      target.GetTransform().Position() + offset + bp::Vec3(0.0f, kAimHeight, 0.0f);
  bp::Vec3 aim = bp::Lerp(prevAimPos, goal, bp::Time::Delta() * aimSpeed);
  aim.x += AimError(offset.y);
  bp::Vec3 face = aim;
  face.y = GetTransform().Position().y;
  if (glm::distance2(face, GetTransform().Position()) > 1e-6f) GetTransform().LookAt(face);
  if (tool) tool->LookAt(aim);
  prevAimPos = aim;
}

float AIPlayer::AimError(float offsetY) const {
  using Stats = GameDataX::Statistics;
  const auto* tally = Core::Provided<TournamentTally>::Get();
  AimErrorInputs in;
  in.offsetY = offsetY;
  in.mapLength = MapLength();
  in.shootingTimer = shootingTimer;
  in.killsThisRound = tally ? tally->AIKillsThisRound() : 0;
  in.reviveCount = tally ? tally->RevivesThisTournament() : 0;
  in.difficultyMultiplier = difficultyMultiplier;
  in.struggling = Stats::GamesWon() <= 2 && Stats::GamesLost() >= 1 && Stats::ReviveCount() <= 0;
  in.towardsPlusX = bp::Random::Range(0, 10) < 5;
  return AimErrorX(in);
}
