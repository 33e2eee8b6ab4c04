/*
 * Runs an AI shooter's turn with a tool: pick a target, track it for the shooting interval, shoot,
 * wait for what follows, repeat. Shoot drives the loop, BeginAimingAt sets up each target and
 * AimAt moves the aim a little every frame. They share AIShooterData, whose last aim point carries
 * over from frame to frame and from target to target.
 */
#include "characters/AIToolShooter.h"

#include "characters/AIShooterData.h"
#include "characters/AimError.h"
#include "characters/AnimatorConstants.h"
#include "characters/BasePlayer.h"
#include "characters/CharacterRoster.h"
#include "core/Provided.h"
#include "core/ReferencePoints.h"
#include "mechanics/IShootable.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"

namespace {

float DistanceToFinish(const BasePlayer& player) {
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  return finish ? glm::distance(finish->GetTransform().Position(), player.GetTransform().Position())
                : 0.0f;
}

// The tournament's part of the aim error: kills this round, revives, and whether the player
// is struggling (early tournaments, lost before, never revived).
AimErrorInputs TournamentAimInputs() {
  using Stats = GameDataX::Statistics;
  AimErrorInputs in;
  in.mapLength = AIShooterRound::MapLength();
  // Without a tally the kills and revives stay 0, which leaves those terms out of the error.
  if (const auto* tally = Core::Provided<TournamentTally>::Get()) {
    in.killsThisRound = tally->AIKillsThisRound();
    in.reviveCount = tally->ReviveCount();
  }
  in.struggling = Stats::GamesWon() <= 2 && Stats::GamesLost() >= 1 && Stats::ReviveCount() <= 0;
  return in;
}

}  // namespace

bool AIToolShooter::HasItsTool() const {
  return AIShooterRound::ToolOfTheRound() != nullptr;
}

bp::Routine AIToolShooter::Shoot() {
  while (BasePlayer* target = data.ChooseTarget(true)) {
    bp::Vec3 offset = BeginAimingAt(*target);
    for (float left = data.shootingInterval; left > 0.0f; left -= bp::Time::Delta()) {
      // The tool and target are looked up again after every wait, since either can vanish between
      // frames; losing one ends the turn without a shot.
      IShootable* tool = AIShooterRound::ToolOfTheRound();
      const BasePlayer* aimed = data.aimTarget.Get();
      if (!tool || !aimed) co_return;
      // With a 3 second interval the offset lasts for the first second only; an interval under 2
      // seconds never uses it.
      if (left < kSteadyAimSeconds) offset = bp::Vec3(0.0f);
      AimAt(*tool, *aimed, offset);
      co_await bp::NextFrame();
    }
    IShootable* tool = AIShooterRound::ToolOfTheRound();
    if (!tool) co_return;
    if (auto* animator = body.animator.Get()) animator->SetTrigger(AnimatorConstants::ShootTrigger);
    tool->Shoot();
    co_await AfterTheShot();
  }
}

bp::Vec3 AIToolShooter::BeginAimingAt(BasePlayer& target) {
  data.aimTarget = &target;
  // On a 35 m map a target 5 m from the finish gives (35 - 5) / 60 = 0.5 m, one 35 m away gives 0.
  const bp::Vec3 offset{0.0f, (AIShooterRound::MapLength() - DistanceToFinish(target)) / 60.0f,
                        0.0f};
  if (data.prevTarget.Get() != &target) {
    body.FaceFlat(target.GetTransform().Position() + bp::Vec3(0.0f, kAimHeight, 0.0f));
  }
  data.prevTarget = &target;
  if (IShootable* tool = AIShooterRound::ToolOfTheRound()) tool->StartShowingPath();
  data.aimSpeed = target.index == 0 ? 2.5f : 2.0f;
  return offset;
}

void AIToolShooter::AimAt(IShootable& tool, const BasePlayer& target, bp::Vec3 offset) {
  const bp::Vec3 goal =
      target.GetTransform().Position() + offset + bp::Vec3(0.0f, kAimHeight, 0.0f);
  // The error goes in after the blend and is stored with the aim, so the next frame starts from
  // the displaced point and pulls it back towards the goal.
  const bp::Vec3 aim = glm::mix(data.prevAimPos, goal, bp::Time::Delta() * data.aimSpeed) +
                       bp::Vec3(AimErrorNow(offset), 0.0f, 0.0f);
  body.FaceFlat(aim);
  tool.LookAt(aim);
  data.prevAimPos = aim;
}

float AIToolShooter::AimErrorNow(bp::Vec3 offset) const {
  AimErrorInputs in = TournamentAimInputs();
  // Once the offset is dropped, a 35 m map gives 35 / 60 = 0.58 m before the division.
  in.offsetY = offset.y;
  in.shootingTimer = data.shootingTimer;
  in.difficultyMultiplier = data.difficultyMultiplier;
  in.towardsPlusX = bp::Random::Range(0, 10) < 5;
  return AimErrorX(in);
}
