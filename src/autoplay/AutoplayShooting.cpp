// The autoplay bot's own play: pressing and releasing the main player's tool (after the
// skill's reaction, sometimes late), aiming the rifle, and the count of finished tournaments.

#include <cmath>

#include "autoplay/AutoplayBot.h"
#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "mechanics/BallKickingBehaviour.h"
#include "mechanics/ShootingBehaviour.h"
#include "mechanics/ThrowingBehaviour.h"
#include "platform/engine/Find.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "progress/GameDataX.h"
#include "tournament/PlayerHolder.h"
#include "tournament/TournamentController.h"

namespace autoplay {

namespace {

// Chest height of a standing runner above its feet, in metres.
constexpr float kChestHeight = 1.3f;
// Seconds from the release to the shot.
constexpr float kShotDelay = 0.08f;

bp::Vec2 ScreenCentre() {
  return {static_cast<float>(bp::Input::ScreenWidth()) * 0.5f,
          static_cast<float>(bp::Input::ScreenHeight()) * 0.5f};
}

// The main player's tool once he has reached it: the rifle, the eggs or a ball.
HittingBehaviour* ToolInHand(MainPlayer* player) {
  if (!player) return nullptr;
  for (HittingBehaviour* tool : player->Owner().GetComponents<HittingBehaviour>()) {
    if (tool->IsActiveAndEnabled() && tool->isActive) return tool;
  }
  return nullptr;
}

}  // namespace

const AIPlayer* NearestRunner(const bp::Vec3 from) {
  const AIPlayer* nearest = nullptr;
  float best = 0.0f;
  const auto* roster = PlayerHolder::Instance();
  if (!roster) return nullptr;
  for (const BasePlayer* player : roster->ActivePlayers()) {
    const auto* ai = dynamic_cast<const AIPlayer*>(player);
    if (!ai || !ai->CanDie() || ai->IsShooter()) continue;
    const float distance = glm::distance(ai->GetTransform().Position(), from);
    if (!nearest || distance < best) {
      nearest = ai;
      best = distance;
    }
  }
  return nearest;
}

float CrossingSpeed(const AIPlayer& runner, bp::Vec3 eye) {
  const bp::Vec3 to = runner.GetTransform().Position() - eye;
  const float distance = glm::length(to);
  if (distance < 1e-3f) return 0.0f;
  const bp::Vec3 velocity = runner.GetTransform().Forward() * runner.MovementSpeed();
  const bp::Vec3 across = velocity - to * (glm::dot(velocity, to) / (distance * distance));
  return glm::degrees(glm::length(across) / distance);
}

bp::Vec3 LeadPoint(const AIPlayer& runner, bp::Vec3 from, float speed) {
  const bp::Vec3 chest = runner.GetTransform().Position() + bp::Vec3(0.0f, kChestHeight, 0.0f);
  const float flight = glm::distance(chest, from) / speed + kShotDelay;
  return chest + runner.GetTransform().Forward() * runner.MovementSpeed() * flight;
}

void AutoplayBot::Shoot() {
  auto* player = bp::FindFirst<MainPlayer>();
  HittingBehaviour* tool = ToolInHand(player);
  auto* eggs = dynamic_cast<ThrowingBehaviour*>(tool);
  auto* kicker = dynamic_cast<BallKickingBehaviour*>(tool);
  auto& script = bp::Input::Script();
  if (!tool) {
    // A round that ended under a held finger lets go, or the next tap would not count.
    if (holding > 0) script.Release(script.NextFrame());
    holding = 0;
    return;
  }
  if (holding > 0) {
    // Keeps the aim on the runner while the scope comes up (a late release holds it
    // still), then lets go.
    if (holding > lateBy) AimWith(throwing ? eggs : nullptr, kicker);
    if (--holding == 0) {
      script.Release(script.NextFrame());
      settling = kSettleFrames;
    }
    return;
  }
  // A press before the shot has left would call it off.
  if (settling > 0) {
    --settling;
    return;
  }
  const bool canShoot = tool->ShootingCondition() && tool->remainingAmmo > 0;
  if (!canShoot || !NearestRunner(player->GetTransform().Position())) {
    targetFrames = 0;
    return;
  }
  if (StillReacting(targetFrames)) return;
  targetFrames = 0;
  script.Press(script.NextFrame(), ScreenCentre());
  throwing = eggs != nullptr;
  lateBy = skill.lateReleaseChance > 0.0f && bp::Random::Value() < skill.lateReleaseChance
               ? skill.lateReleaseFrames
               : 0;
  pressedHold = holding =
      (throwing ? kEggHoldFrames : (kicker ? kKickHoldFrames : kHoldFrames)) + lateBy;
}

void AutoplayBot::AimWith(ThrowingBehaviour* eggs, BallKickingBehaviour* kicker) {
  if (eggs) {
    AimAnEgg(*eggs);
  } else if (kicker) {
    AimTheBall(*kicker);
  } else {
    AimAtARunner();
  }
}

bool AutoplayBot::StillReacting(int& framesSeen) const {
  return framesSeen++ < skill.reactionFrames;
}

void AutoplayBot::DrawAimError(const AIPlayer& runner, bp::Vec3 eye) {
  // Drawn once per shot, when the press has just taken effect.
  if (holding != pressedHold - 1) return;
  const float error = skill.AimErrorAt(CrossingSpeed(runner, eye));
  aimError = {bp::Random::Range(-error, error), bp::Random::Range(-error, error)};
}

void AutoplayBot::AimAtARunner() {
  auto* player = bp::FindFirst<MainPlayer>();
  if (!player) return;
  bp::Transform& body = player->GetTransform();
  const AIPlayer* runner = NearestRunner(body.Position());
  if (!runner) return;
  // From the scope, leading the runner by the bullet's flight.
  const bp::Camera* scope = bp::Camera::Main();
  const bp::Vec3 eye = scope ? scope->GetTransform().Position()
                             : body.Position() + bp::Vec3(0.0f, kChestHeight, 0.0f);
  const bp::Vec3 to = LeadPoint(*runner, eye, kBulletSpeed) - eye;
  DrawAimError(*runner, eye);
  const float yaw = glm::degrees(std::atan2(to.x, to.z)) + aimError.y;
  const float pitch =
      -glm::degrees(std::atan2(to.y, glm::length(bp::Vec2(to.x, to.z)))) + aimError.x;
  body.SetEulerAnglesWorld({pitch, yaw, 0.0f});
}

void AutoplayBot::TallyTournaments() {
  // Counted from the tournaments this run plays, not from the saved counter: that one stops
  // at the top of its range, and another process on the same folder moves it too.
  auto* controller = bp::FindFirst<TournamentController>();
  if (!controller || talliedScene.Get() == controller) return;
  roundKills = controller->diedAICount;
  if (!controller->TournamentEnded()) return;
  std::fprintf(output, "%s\n",
               TournamentLine(TournamentController::isWon, GameDataX::Statistics::GamesFinished(),
                              tournamentRounds, tournamentKills + roundKills)
                   .c_str());
  std::fflush(output);
  tournamentRounds = tournamentKills = roundKills = 0;
  talliedScene = controller;
  if (tallyAtMenu) {
    EndTally();
    return;
  }
  FinishTournament();
}

void AutoplayBot::FinishTournament() {
  tournamentsEnded += 1;
  if (tournamentsToPlay > 0 && tournamentsEnded >= tournamentsToPlay && done) done();
}

}  // namespace autoplay
