#include "characters/AIPlayer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "tournament/LevelDataManager.h"
#include "tournament/PlayerHolder.h"

namespace {

bool TakesPart(const AIPlayer& player) {
  auto* roster = PlayerHolder::Instance();
  if (!roster) return false;
  return std::any_of(roster->PlayerInstances.begin(), roster->PlayerInstances.end(),
                     [&](const bp::Ref<BasePlayer>& p) { return p.Get() == &player; });
}

}  // namespace

void AIPlayer::OnStart() {
  if (!TakesPart(*this)) {
    Owner().SetActive(false);
    return;
  }
  TakeSeat();
  if (auto* levelData = LevelDataManager::Instance()) SetIdentity(levelData->GetIdentity(index));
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
    if (auto* levelData = LevelDataManager::Instance()) {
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
  if (auto* roster = PlayerHolder::Instance()) roster->DeactivatePlayer(this);
  Died.Invoke(*this);
  BasePlayer::Die();
}

void AIPlayer::OnFinishCrossed() {
  canDie = false;
  StopRunning();
}
