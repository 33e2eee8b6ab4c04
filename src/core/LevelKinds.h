#pragma once
// What each level kind is: one row per MinigameType. Code asks these questions instead of
// comparing level kinds by hand, so a new kind is one enum value and one row.

#include <span>
#include <string_view>

#include "core/GameState.h"

namespace MainGame::Management {

// What the shooter plays a level kind with.
enum class LevelTool { Rifle, Egg, Ball };

struct LevelKind {
  MinigameType type = MinigameType::Shooting;
  // The enumeration name, as analytics reports it ("Shooting", "Golf").
  std::string_view analyticsName;
  LevelTool tool = LevelTool::Rifle;
};

// Every level kind, in the order of the enumeration.
std::span<const LevelKind> LevelKinds();
const LevelKind& LevelKindOf(MinigameType minigame);

// Shooting and boss levels: the rifle, the scope, shot texts and pre-round offers.
bool IsRifleLevel(MinigameType minigame);
// Every level but the plain shooting one.
bool IsMinigameLevel(MinigameType minigame);
// Ball minigames aim with the ball camera and the football screen.
bool IsBallMinigame(MinigameType minigame);

}  // namespace MainGame::Management
