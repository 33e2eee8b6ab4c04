#pragma once
// The level kind being played, which the UI asks of the tournament above it; the minigame
// manager implements it and provides itself through Core::Provided.

#include "core/GameState.h"

class MinigameInPlay {
 public:
  virtual MainGame::Management::MinigameType MinigameBeingPlayed() const = 0;

 protected:
  ~MinigameInPlay() = default;
};
