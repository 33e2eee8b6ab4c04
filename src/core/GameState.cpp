/*
 * Turns round phases and minigame kinds into fixed names and tells which minigames are ball games.
 * The names view string literals, so callers may keep them for the whole run.
 */
#include "core/GameState.h"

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
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "Unknown";
}

std::string_view ToString(MinigameType minigame) {
  switch (minigame) {
    case MinigameType::Shooting:
      return "Shooting";
    case MinigameType::BossLevel:
      return "BossLevel";
    case MinigameType::FootballKicking:
      return "FootballKicking";
    case MinigameType::EggThrowing:
      return "EggThrowing";
    case MinigameType::Golf:
      return "Golf";
    case MinigameType::PilatesKicking:
      return "PilatesKicking";
  }
  return "Unknown";
}

bool IsBallMinigame(MinigameType minigame) {
  return minigame == MinigameType::FootballKicking || minigame == MinigameType::Golf ||
         minigame == MinigameType::PilatesKicking;
}

}  // namespace MainGame::Management
