#include "characters/AIPlayer.h"

#include "characters/CharacterRoster.h"
#include "core/Provided.h"
#include "platform/engine/GameObject.h"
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

void AIPlayer::OnStart() {
  if (!TakesPart(*this)) {
    Owner().SetActive(false);
    return;
  }
  TakeSeat();
  if (auto* levelData = Identities()) SetIdentity(levelData->GetIdentity(index));
}

void AIPlayer::OnFrame() {
  if (IsRunning()) RunAlongCourse(movementSpeed_);
}

void AIPlayer::EquipIdentity() {
  Owner().SetName(identity.name);
  BasePlayer::EquipIdentity();
  RefreshMovementSpeed();
}

void AIPlayer::RefreshMovementSpeed() {
  // Until difficulties exist, the identity's speed for rounds that another AI shoots
  // serves every round.
  movementSpeed_ = identity.movementSpeedForAIShooting;
}

void AIPlayer::Reset() {
  BasePlayer::Reset();
  StopRunning();
  StopHitting();
}

void AIPlayer::StartRunning() {
  SetNameVisible(false);
  state = State::Running;
  if (GameDataX::Statistics::GamesWon() > 3) {
    if (auto* levelData = Identities()) {
      SetShieldEnabled(levelData->DoesAIHaveShield(index));
    }
  }
  RefreshMovementSpeed();
  SetRunning(true);
}

void AIPlayer::StopRunning() {
  SetRunning(false);
}

void AIPlayer::StopHitting() {}

void AIPlayer::Die() {
  // A shooter cannot be hit; only a death that counts leaves the roster.
  if (!canDie || state == State::Hitting) return;
  if (auto* roster = Core::Provided<CharacterRoster>::Get()) roster->DeactivatePlayer(this);
  Died.Invoke(*this);
  BasePlayer::Die();
}

void AIPlayer::OnFinishCrossed() {
  canDie = false;
  StopRunning();
}
