/*
 * Keeps a compile-time table of level kinds and answers questions about a kind from its row. Two
 * helpers fill in what groups of rows share, and a static check ties row order to the enumeration,
 * so that a lookup is a plain index. IsMinigameLevel alone skips the table and compares the type
 * itself.
 */
#include "core/LevelKinds.h"

#include <array>

#include "platform/engine/Assert.h"

namespace MainGame::Management {

namespace {

using content::MapKind;
using Core::CameraView;

// Leaves the tool at its default, Rifle, which is what IsRifleLevel tests.
constexpr LevelKind RifleLevel(MinigameType type, std::string_view analyticsName) {
  return {.type = type, .analyticsName = analyticsName, .title = "Shooting"};
}

// The minigames aim in the ball view on the football screen, whatever they throw or kick.
constexpr LevelKind Minigame(LevelKind kind) {
  kind.hittingView = CameraView::BallCam;
  kind.hittingGroup = UIGroup::Football;
  return kind;
}

// Fields a row omits keep the struct's defaults: EggThrowing sets no mapSlot, so it plays the
// shooting rotation and HasOwnMap is false.
constexpr std::array kLevelKinds{
    RifleLevel(MinigameType::Shooting, "Shooting"),
    RifleLevel(MinigameType::BossLevel, "BossLevel"),
    Minigame({.type = MinigameType::FootballKicking,
              .analyticsName = "FootballKicking",
              .tool = LevelTool::Ball,
              .title = "Football",
              .posterTitle = "FOOTBALL",
              .mapSlot = MapKind::Football,
              .footballKit = true}),
    Minigame({.type = MinigameType::EggThrowing,
              .analyticsName = "EggThrowing",
              .tool = LevelTool::Egg,
              .title = "Egg throw"}),
    Minigame({.type = MinigameType::Golf,
              .analyticsName = "Golf",
              .tool = LevelTool::Ball,
              .title = "Golf",
              .posterTitle = "GOLF",
              .mapSlot = MapKind::Golf,
              .teedUp = true}),
    Minigame({.type = MinigameType::PilatesKicking,
              .analyticsName = "PilatesKicking",
              .tool = LevelTool::Ball,
              .title = "Pilates",
              .posterTitle = "PILATES",
              .mapSlot = MapKind::Pilates}),
};

constexpr bool RowsFollowTheEnumeration() {
  for (std::size_t i = 0; i < kLevelKinds.size(); ++i) {
    // With the EggThrowing and Golf rows swapped, i = 3 would find type 4 and stop the build.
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
  // A negative value turns into a huge index, so the single upper bound below covers both ends.
  const auto index = static_cast<std::size_t>(minigame);
  BP_ASSERT(index < kLevelKinds.size(), "every MinigameType has a row");
  return kLevelKinds[index];
}

bool IsRifleLevel(MinigameType minigame) {
  return LevelKindOf(minigame).tool == LevelTool::Rifle;
}

// Not the opposite of IsRifleLevel: BossLevel satisfies both.
bool IsMinigameLevel(MinigameType minigame) {
  return minigame != MinigameType::Shooting;
}

bool IsBallMinigame(MinigameType minigame) {
  return LevelKindOf(minigame).tool == LevelTool::Ball;
}

bool IsClubLevel(MinigameType minigame) {
  return LevelKindOf(minigame).teedUp;
}

bool HasOwnMap(MinigameType minigame) {
  return LevelKindOf(minigame).mapSlot != MapKind::Shooting;
}

}  // namespace MainGame::Management
