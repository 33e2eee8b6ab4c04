#pragma once
// What an AI shooter reads of the round when it aims a tool instead of firing by a plan.

#include "characters/AimError.h"

class IShootable;

namespace AIPlayerThrowing {

// The tool on the round's prank tool or among its children; null when there is none (the
// gun lying in the rifle rounds, a ball level before its balls can be kicked).
IShootable* ToolOfTheRound();
float MapLength();
// The tournament's part of the aim error: kills this round, revives, and whether the player
// is struggling (early tournaments, lost before, never revived).
AimErrorInputs TournamentAimInputs();

}  // namespace AIPlayerThrowing
