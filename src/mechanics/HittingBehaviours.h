#pragma once
// Which of the main player's hitting behaviours a level kind plays with (one per tool),
// switched on when he becomes the shooter and off when he stops.

#include "core/GameState.h"

namespace bp {
class GameObject;
}
class HittingBehaviour;

namespace HittingBehaviours {

// Null when the player has no behaviour for the level kind.
HittingBehaviour* For(bp::GameObject& player, MainGame::Management::MinigameType minigame);
// Enables the behaviour of the round's level; the walk to the tool goes at `movementSpeed`.
void Start(bp::GameObject& player, float movementSpeed);
// Disables the rifle and the ball kicking; the egg throwing stays till the round's scene goes.
void Stop(bp::GameObject& player);

}  // namespace HittingBehaviours
