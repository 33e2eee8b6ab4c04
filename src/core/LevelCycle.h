#pragma once
// The order in which a player meets the level kinds: tournament n plays entry n of the
// cycle, counted round. The minigame manager plays it; the menu shows what comes next.

#include <cstddef>
#include <span>
#include <vector>

#include "core/GameState.h"

namespace MainGame::Management {

// The cycle as the scene sets it, for hybrid shooting.
std::span<const MinigameType> LevelCycle();

struct CycleEntry {
  std::size_t index;
  MinigameType kind;
};

// Outside hybrid shooting these entries play other kinds.
std::span<const CycleEntry> OutsideHybridEntries();
// Writes them into `cycle`; a cycle too short for all of them stays as it is.
void RewriteOutsideHybridShooting(std::vector<MinigameType>& cycle);

}  // namespace MainGame::Management
