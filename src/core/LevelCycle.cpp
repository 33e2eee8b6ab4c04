#include "core/LevelCycle.h"

#include <algorithm>
#include <array>

namespace MainGame::Management {

namespace {

using enum MinigameType;

// Every shooting mode meets every kind: the football, golf and pilates after the first nine
// survive the rewrite of entries 2, 5 and 8, which outside hybrid shooting brings pilates and
// golf early and drops the first football.
constexpr std::array kLevelCycle{Shooting, Shooting,       Shooting,    Shooting,        BossLevel,
                                 Shooting, Shooting,       EggThrowing, FootballKicking, Golf,
                                 Shooting, PilatesKicking, Shooting,    FootballKicking};

constexpr std::array kOutsideHybridEntries{CycleEntry{2, PilatesKicking}, CycleEntry{5, Golf},
                                           CycleEntry{8, Shooting}};

static_assert(std::ranges::all_of(kOutsideHybridEntries,
                                  [](const CycleEntry& e) { return e.index < kLevelCycle.size(); }),
              "the shooting mode rewrites entries of the cycle");

}  // namespace

std::span<const MinigameType> LevelCycle() {
  return kLevelCycle;
}

std::span<const CycleEntry> OutsideHybridEntries() {
  return kOutsideHybridEntries;
}

void RewriteOutsideHybridShooting(std::vector<MinigameType>& cycle) {
  const bool fits = std::ranges::all_of(
      kOutsideHybridEntries, [&](const CycleEntry& e) { return e.index < cycle.size(); });
  if (!fits) return;
  for (const CycleEntry& entry : kOutsideHybridEntries) cycle[entry.index] = entry.kind;
}

}  // namespace MainGame::Management
