/*
 * Sets up an AI seat at the start, keeps its running speed in step with who is shooting, and takes
 * it out on death. Two speeds are kept side by side, one drawn by DrawDifficulty and one from the
 * identity. RefreshMovementSpeed picks between them, so it runs again when the gun is picked, a
 * run starts or either speed is set anew. Death is split in two: Die updates the roster and tells
 * the listeners in the same call, while FallAway does the physical part a frame later.
 */
#include "characters/AIPlayer.h"

#include <algorithm>

#include "characters/CharacterControllerNavigator.h"
#include "characters/CharacterRoster.h"
#include "characters/MainPlayer.h"
#include "characters/Ragdoll.h"
#include "characters/SeatPlacement.h"
#include "core/DependencyHolder.h"
#include "core/Provided.h"
#include "core/ReferencePoints.h"
#include "mechanics/HeadshotTrigger.h"
#include "mechanics/HittingStage.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

namespace {

bool TakesPart(const AIPlayer& player) {
  const auto* roster = Core::Provided<CharacterRoster>::Get();
  return roster && roster->TakesPart(player);
}

CharacterIdentities* Identities() {
  return Core::Provided<CharacterIdentities>::Get();
}

}  // namespace

void AIPlayer::OnCreate() {
  BasePlayer::OnCreate();
  navigator = GetComponent<CharacterControllerNavigator>();
}

void AIPlayer::OnStart() {
  const auto* tally = Core::Provided<TournamentTally>::Get();
  SetNewOpponentShown(tally && IsNewOpponent(GameDataX::Statistics::GamesWon(), index,
                                             SeatPlacement::seatCount, tally->RoundOfTournament()));
  if (!TakesPart(*this)) {
    Owner().SetActive(false);
    return;
  }
  TakeSeat();
  if (auto* levelData = Identities()) SetIdentity(levelData->GetIdentity(index));
  DrawDifficulty();
  if (auto* stage = Core::Provided<HittingStage>::Get()) {
    // The listener holds a Ref and checks it, so a gun picked after this AI is gone does nothing.
    stage->GunPicked().AddListener([self = bp::Ref<AIPlayer>(this)] {
      if (auto* ai = self.Get()) ai->RefreshMovementSpeed();
    });
  }
}

void AIPlayer::OnFixedStep() {
  // Counts only in the Hitting state; Shoot zeroes the timer as it enters that state.
  if (state == State::Hitting) shootingTimer += bp::Time::Delta();
}

bool AIPlayer::IsNewOpponent(int gamesWon, int index, int characterCount, int round) {
  // With 10 characters, 22 wins and round 0, only seat 9 gets the marker. 0 is also a multiple of
  // 11, so the first test keeps it from a player without wins.
  return gamesWon >= 1 && gamesWon % 11 == 0 && gamesWon <= 55 && index == characterCount - 1 &&
         round == 0;
}

void AIPlayer::SetNewOpponentShown(bool shown) {
  if (auto* marker = newOpponentIdentifier.Get()) marker->SetActive(shown);
}

void AIPlayer::DrawDifficulty() {
  const auto* source = Core::Provided<IDifficultySource>::Get();
  // Without a source the last difficulty, speed and adjuster stay in force.
  if (!source) return;
  currentDifficulty =
      source->GetDifficulty(DifficultyWeightsFor(GameDataX::Statistics::GamesWon(), index));
  speed = bp::Random::Range(currentDifficulty.minMovementSpeed, currentDifficulty.maxMovementSpeed);
  probabilityAdjuster = currentDifficulty.probabilityAdjuster;
  RefreshMovementSpeed();
}

void AIPlayer::EquipIdentity() {
  Owner().SetName(identity.name);
  BasePlayer::EquipIdentity();
  RefreshMovementSpeed();
  shootingInterval = identity.shootingInterval;
  // The interval was just set afresh from the identity, so dressing again does not add the delay
  // twice: 1.0 becomes 1.5 each time.
  if (SeatPlacement::seatCount == 10) shootingInterval += kCrowdAimDelay;
}

void AIPlayer::RefreshMovementSpeed() {
  auto* walker = navigator.Get();
  if (!walker) return;
  auto* holder = DependencyHolder::Instance();
  const MainPlayer* main = holder ? holder->MainPlayer() : nullptr;
  // The main player shoots: the tier's speed; another AI shoots: the identity's.
  walker->movementSpeed =
      main && main->state == State::Hitting ? speed : identity.movementSpeedForAIShooting;
}

float AIPlayer::MovementSpeed() const {
  const auto* walker = navigator.Get();
  return walker ? walker->movementSpeed : 0.0f;
}

void AIPlayer::Reset() {
  BasePlayer::Reset();
  StopRunning();
  StopHitting();
}

void AIPlayer::StartRunning() {
  SetNameVisible(false);
  state = State::Running;
  SetNewOpponentShown(false);
  if (GameDataX::Statistics::GamesWon() > 3) {
    if (auto* levelData = Identities()) {
      SetShieldEnabled(levelData->DoesAIHaveShield(index));
    }
  }
  RefreshMovementSpeed();
  runner.Run();
}

void AIPlayer::StopRunning() {
  runner.Stop();
}

// The finish clears canDie, so a hit on a runner already through changes nothing here.
void AIPlayer::Die() {
  // A shooter cannot be hit; only a death that counts leaves the roster.
  if (!canDie || state == State::Hitting) return;
  if (auto* roster = Core::Provided<CharacterRoster>::Get()) roster->DeactivatePlayer(this);
  StartRoutine(FallAway());
  Died.Invoke(*this);
  BasePlayer::Die();
}

// The length is left as it is, since FallAway normalizes it. With this AI at z = 10, the main
// player at 0 and the line at 40, his shot gives +10 and another AI's +30 along z.
bp::Vec3 AIPlayer::FallDirection() const {
  const bp::Vec3 at = GetTransform().Position();
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  auto* holder = DependencyHolder::Instance();
  const MainPlayer* main = holder ? holder->MainPlayer() : nullptr;
  // Shot by an AI while running: thrown on towards the finish; shot by the main player:
  // away from him.
  if (finish && (!main || main->state != State::Hitting)) {
    return finish->GetTransform().Position() - at;
  }
  // Also reached when there is no finish line, whoever fired.
  if (main) return at - main->GetTransform().Position();
  return finish ? at - finish->GetTransform().Position() : bp::axis::Forward;
}

bool AIPlayer::WasShotThereByTheMainPlayer() const {
  auto* holder = DependencyHolder::Instance();
  const MainPlayer* main = holder ? holder->MainPlayer() : nullptr;
  if (!main || main->state != State::Hitting) return false;
  const auto triggers = Owner().GetComponentsInChildren<SpecialShotTrigger>(true);
  return std::any_of(triggers.begin(), triggers.end(),
                     [](const SpecialShotTrigger* trigger) { return trigger->isShot; });
}

bp::Routine AIPlayer::FallAway() {
  co_await bp::NextFrame();
  // A frame on, so that a volume the bullet passed on its way in has had its say.
  if (WasShotThereByTheMainPlayer()) {
    if (auto* tally = Core::Provided<TournamentTally>::Get()) tally->AddShotBonus(true);
  }
  // Must come before the navigator is destroyed, because StopRunning stops the walk through it.
  Reset();
  if (auto* walker = navigator.Get()) bp::Destroy(*walker);
  if (auto* capsule = characterController.Get()) bp::Destroy(*capsule);
  auto* body = ragdoll.Get();
  if (!body) co_return;
  bp::Vec3 direction = FallDirection();
  direction.y = 0.0f;
  // Straight above or below leaves nothing once y is dropped, and normalizing a zero vector would
  // give NaN.
  if (glm::dot(direction, direction) < 1e-6f) direction = bp::axis::Forward;
  // A direction of (3, 0, 4) becomes (0.6, 0.1, 0.8) and then a push of (2.1, 0.35, 2.8), so the
  // slight lift does not depend on the distance.
  const bp::Vec3 push = (glm::normalize(direction) + bp::Vec3{0.0f, 0.1f, 0.0f}) * kFallSpeed;
  for (const auto& part : body->Bodies()) {
    // VelocityChange ignores mass, so heavy and light parts get the same speed.
    if (auto* rigidbody = part.Get()) rigidbody->AddForce(push, bp::ForceMode::VelocityChange);
  }
}
