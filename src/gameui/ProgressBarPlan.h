#pragma once
// What the menu's progress bar shows: one page of the coming levels, the page that holds
// the current level. Each slot is a level of the level-kind table; played levels carry a
// marker and a faded icon, the current one a highlighted marker, minigame levels (and the
// level where multi-shot arrives) a tall slot with their icon.

#include <span>
#include <vector>

#include "core/GameState.h"

using MainGame::Management::MinigameType;

enum class ProgressIcon { None, Kept, Boss, Football, Golf, Pilates, MultiShoot };

struct ProgressSlot {
  int level = 0;  // index into the whole run of levels
  MinigameType kind = MinigameType::Shooting;
  bool markerShown = false;
  bool current = false;
  ProgressIcon icon = ProgressIcon::None;
  float iconAlpha = 1.0f;
  float height = 70.0f;  // reference units; the width is always kSlotWidth
};

inline constexpr float kSlotWidth = 35.0f;
inline constexpr float kSlotHeight = 70.0f;
inline constexpr float kSlotHeightWithIcon = 100.0f;
inline constexpr float kPlayedIconAlpha = 0.3f;
// The level at which hybrid shooting shows the multi-shot picture.
inline constexpr int kMultiShotLevel = 3;
inline constexpr int kHybridShooting = 2;

// `table` is the level-kind table (an empty one gives shooting levels).
std::vector<ProgressSlot> PlanProgressBar(int slots, int gamesWon,
                                          std::span<const MinigameType> table, int shootingMode);
