#include "core/LevelKinds.h"

#include <array>

#include "platform/engine/Assert.h"

namespace MainGame::Management {

namespace {

constexpr std::array kLevelKinds{
    LevelKind{MinigameType::Shooting, "Shooting", LevelTool::Rifle},
    LevelKind{MinigameType::BossLevel, "BossLevel", LevelTool::Rifle},
    LevelKind{MinigameType::FootballKicking, "FootballKicking", LevelTool::Ball},
    LevelKind{MinigameType::EggThrowing, "EggThrowing", LevelTool::Egg},
    LevelKind{MinigameType::Golf, "Golf", LevelTool::Ball},
    LevelKind{MinigameType::PilatesKicking, "PilatesKicking", LevelTool::Ball},
};

constexpr bool RowsFollowTheEnumeration() {
  for (std::size_t i = 0; i < kLevelKinds.size(); ++i) {
    if (static_cast<std::size_t>(kLevelKinds[i].type) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheEnumeration(), "one row per MinigameType, in its order");

}  // namespace

std::span<const LevelKind> LevelKinds() {
  return kLevelKinds;
}

const LevelKind& LevelKindOf(MinigameType minigame) {
  const auto index = static_cast<std::size_t>(minigame);
  BP_ASSERT(index < kLevelKinds.size(), "every MinigameType has a row");
  return kLevelKinds[index];
}

bool IsRifleLevel(MinigameType minigame) {
  return LevelKindOf(minigame).tool == LevelTool::Rifle;
}

bool IsMinigameLevel(MinigameType minigame) {
  return minigame != MinigameType::Shooting;
}

bool IsBallMinigame(MinigameType minigame) {
  return LevelKindOf(minigame).tool == LevelTool::Ball;
}

}  // namespace MainGame::Management
