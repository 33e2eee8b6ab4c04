/*
 * Gives the round's enums their text, phases by a switch and level kinds from their table row.
 */
#include "core/GameState.h"

#include "core/LevelKinds.h"

namespace MainGame::Management {

std::string_view ToString(GameState state) {
  switch (state) {
    case GameState::BottleSpin:
      return "BottleSpin";
    case GameState::Running:
      return "Running";
    case GameState::Hitting:
      return "Hitting";
  }
  // Only a value outside the enumeration gets here.
  return "Unknown";
}

std::string_view ToString(MinigameType minigame) {
  return LevelKindOf(minigame).analyticsName;
}

}  // namespace MainGame::Management
