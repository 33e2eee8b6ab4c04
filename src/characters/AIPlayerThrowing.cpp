// The AI player as the shooter of a ball or egg round: it really aims the round's tool at
// one target after another, steadier the longer it has been shooting, and physics decides
// whether the throw hits.

#include "characters/AIPlayerThrowing.h"

#include "characters/AIPlayer.h"
#include "characters/AnimatorConstants.h"
#include "characters/CharacterRoster.h"
#include "core/Map.h"
#include "core/Provided.h"
#include "core/ReferencePoints.h"
#include "mechanics/Ball.h"
#include "mechanics/IShootable.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"

namespace AIPlayerThrowing {

IShootable* ToolOfTheRound() {
  const bp::GameObject* tool = PrankToolSpawner::tool.Get();
  return tool ? tool->GetComponentInChildren<IShootable>() : nullptr;
}

float MapLength() {
  const auto& map = GameDataX::PlayerData::CurrentMap;
  // Without a current map the default map's length stands in, so the aim formulas still get a
  // length to divide by.
  return map ? map->mapLength : content::Map{}.mapLength;
}

AimErrorInputs TournamentAimInputs() {
  using Stats = GameDataX::Statistics;
  AimErrorInputs in;
  in.mapLength = MapLength();
  if (const auto* tally = Core::Provided<TournamentTally>::Get()) {
    in.killsThisRound = tally->AIKillsThisRound();
    in.reviveCount = tally->ReviveCount();
  }
  // In AimErrorX this takes 2 off the divisor: a fresh shooter with multiplier 1 and no kills or
  // revives has 2 - 2 = 0, which becomes 1, so the sideways error doubles. The revives here come
  // from the statistics, not from the tally above.
  in.struggling = Stats::GamesWon() <= 2 && Stats::GamesLost() >= 1 && Stats::ReviveCount() <= 0;
  return in;
}

}  // namespace AIPlayerThrowing

namespace {

float DistanceToFinish(const BasePlayer& player) {
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  // A missing finish line counts as distance 0, which gives the aim offset its full mapLength /
  // 60.
  return finish ? glm::distance(finish->GetTransform().Position(), player.GetTransform().Position())
                : 0.0f;
}

}  // namespace

void AIPlayer::OnFixedStep() {
  // Shoot() zeroes the timer once; it runs on across targets, so later throws of the round start
  // steadier.
  if (state == State::Hitting) shootingTimer += bp::Time::Delta();
}

bp::Routine AIPlayer::AimTheTool() {
  const float mapLength = AIPlayerThrowing::MapLength();
  while (true) {
    BasePlayer* target = ChooseTarget(true);
    if (!target) co_return;
    aimTarget = target;
    // The nearer the target is to the finish, the higher the aim: on a 35 m map, 5 m before the
    // line, (35 - 5) / 60 = 0.5 m.
    bp::Vec3 offset{0.0f, (mapLength - DistanceToFinish(*target)) / 60.0f, 0.0f};
    if (prevTarget.Get() != target) {
      FaceFlat(target->GetTransform().Position() + bp::Vec3(0.0f, kAimHeight, 0.0f));
    }
    prevTarget = target;
    if (IShootable* tool = AIPlayerThrowing::ToolOfTheRound()) tool->StartShowingPath();
    aimSpeed = target->index == 0 ? 2.5f : 2.0f;
    for (float left = shootingInterval; left > 0.0f; left -= bp::Time::Delta()) {
      // Tool and target are fetched again after every frame's wait, since either may be gone by
      // then; that ends the shooting.
      IShootable* tool = AIPlayerThrowing::ToolOfTheRound();
      const BasePlayer* aimed = aimTarget.Get();
      if (!tool || !aimed) co_return;
      // An interval of 3 s keeps the offset for its first second only; one of 2 s or less drops it
      // almost at once.
      if (left < kSteadyAimSeconds) offset = bp::Vec3(0.0f);
      AimAt(*tool, *aimed, offset);
      co_await bp::NextFrame();
    }
    IShootable* tool = AIPlayerThrowing::ToolOfTheRound();
    if (!tool) co_return;
    if (auto* body = animator.Get()) body->SetTrigger(AnimatorConstants::ShootTrigger);
    tool->Shoot();
    if (dynamic_cast<Ball*>(tool)) co_await TakeTheNextBall();
  }
}

void AIPlayer::AimAt(IShootable& tool, const BasePlayer& target, bp::Vec3 offset) {
  const bp::Vec3 goal =
      target.GetTransform().Position() + offset + bp::Vec3(0.0f, kAimHeight, 0.0f);
  // The aim covers a share of the remaining way: at speed 2.5 and a 0.02 s frame, 5 percent. The
  // error goes into prevAimPos too, so the next frame starts from the displaced point.
  const bp::Vec3 aim = glm::mix(prevAimPos, goal, bp::Time::Delta() * aimSpeed) +
                       bp::Vec3(AimErrorNow(offset), 0.0f, 0.0f);
  FaceFlat(aim);
  tool.LookAt(aim);
  prevAimPos = aim;
}

float AIPlayer::AimErrorNow(bp::Vec3 offset) const {
  AimErrorInputs in = AIPlayerThrowing::TournamentAimInputs();
  in.offsetY = offset.y;
  in.shootingTimer = shootingTimer;
  in.difficultyMultiplier = difficultyMultiplier;
  // The side is drawn anew each frame, so the aim jitters instead of drifting one way.
  in.towardsPlusX = bp::Random::Range(0, 10) < 5;
  return AimErrorX(in);
}
