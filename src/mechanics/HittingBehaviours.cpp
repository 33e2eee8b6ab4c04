/*
 * Finds the component that matches the round's tool and switches it on or off on the player. Start
 * takes the minigame from the provided stage, or Shooting when there is none, and does nothing if
 * the player lacks the component. Stop ignores the minigame and tries the rifle and the ball
 * kicking in turn.
 */
#include "mechanics/HittingBehaviours.h"

#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "mechanics/BallKickingBehaviour.h"
#include "mechanics/HittingStage.h"
#include "mechanics/ShootingBehaviour.h"
#include "mechanics/ThrowingBehaviour.h"
#include "platform/engine/GameObject.h"

using MainGame::Management::LevelTool;
using MainGame::Management::MinigameType;

namespace HittingBehaviours {

HittingBehaviour* For(bp::GameObject& player, MinigameType minigame) {
  switch (LevelKindOf(minigame).tool) {
    case LevelTool::Rifle:
      return player.GetComponent<ShootingBehaviour>();
    case LevelTool::Egg:
      return player.GetComponent<ThrowingBehaviour>();
    case LevelTool::Ball:
      return player.GetComponent<BallKickingBehaviour>();
  }
  return nullptr;
}

void Start(bp::GameObject& player, float movementSpeed) {
  const HittingStage* stage = Core::Provided<HittingStage>::Get();
  const MinigameType minigame = stage ? stage->MinigameOfTheRound() : MinigameType::Shooting;
  HittingBehaviour* behaviour = For(player, minigame);
  if (!behaviour) return;
  // Set before enabling, so that whatever runs on enabling already sees the round's speed.
  behaviour->movementSpeed = movementSpeed;
  behaviour->SetEnabled(true);
}

void Stop(bp::GameObject& player) {
  if (auto* shooting = player.GetComponent<ShootingBehaviour>()) {
    shooting->StopDelayedUnfocus();
    shooting->SetEnabled(false);
  }
  if (auto* kicking = player.GetComponent<BallKickingBehaviour>()) kicking->SetEnabled(false);
}

}  // namespace HittingBehaviours
