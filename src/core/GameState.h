#pragma once
// The round's phase and the level kinds of the minigame cycle.

#include <string_view>

namespace MainGame::Management {

enum class GameState { BottleSpin = 0, Running = 1, Hitting = 2 };

enum class MinigameType {
  Shooting = 0,
  BossLevel = 1,
  FootballKicking = 2,
  EggThrowing = 3,
  Golf = 4,
  PilatesKicking = 5,
};

std::string_view ToString(GameState state);
// The enumeration name, as analytics reports it ("Shooting", "Golf").
std::string_view ToString(MinigameType minigame);

}  // namespace MainGame::Management
