/*
 * Pins down the order of levels in a cycle, as shipped for hybrid shooting and as rewritten for
 * the other shooting modes. The rewrite works in place on a vector, so the tests change a copy
 * from ShippedCycle and compare whole sequences. Further tests check that no level kind gets lost
 * and that short cycles are left alone.
 */
#include "core/LevelCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace MainGame::Management;
using enum MinigameType;

std::vector<MinigameType> ShippedCycle() {
  const auto cycle = LevelCycle();
  return {cycle.begin(), cycle.end()};
}

// The menu's progress bar shows these, and the seeded runs depend on them.
TEST(LevelCycleTest, HybridShootingPlaysTheCycleAsShipped) {
  EXPECT_EQ(ShippedCycle(), (std::vector{Shooting, Shooting, Shooting, Shooting, BossLevel,
                                         Shooting, Shooting, EggThrowing, FootballKicking, Golf,
                                         Shooting, PilatesKicking, Shooting, FootballKicking}));
}

TEST(LevelCycleTest, OutsideHybridShootingBringsPilatesAndGolfEarlyAndDropsTheFirstFootball) {
  std::vector<MinigameType> cycle = ShippedCycle();
  // Three entries change, counted from 0: 2 becomes Pilates, 5 becomes golf and 8 turns from
  // football into shooting. Football is still met at 13.
  RewriteOutsideHybridShooting(cycle);
  EXPECT_EQ(cycle, (std::vector{Shooting, Shooting, PilatesKicking, Shooting, BossLevel, Golf,
                                Shooting, EggThrowing, Shooting, Golf, Shooting, PilatesKicking,
                                Shooting, FootballKicking}));
}

TEST(LevelCycleTest, EveryShootingModeMeetsEveryLevelKind) {
  const std::vector<MinigameType> hybrid = ShippedCycle();
  std::vector<MinigameType> otherModes = hybrid;
  RewriteOutsideHybridShooting(otherModes);
  for (const auto& [mode, cycle] :
       {std::pair{"hybrid", hybrid}, std::pair{"single or multi", otherModes}}) {
    // The kinds are listed by hand, so a new one has to be added here to be covered.
    for (MinigameType kind :
         {Shooting, BossLevel, FootballKicking, EggThrowing, Golf, PilatesKicking}) {
      EXPECT_NE(std::ranges::find(cycle, kind), cycle.end())
          << mode << " shooting never plays " << static_cast<int>(kind);
    }
  }
}

TEST(LevelCycleTest, ACycleTooShortForEveryRewrittenEntryStaysWhole) {
  // Eight entries end at index 7, so index 8 is missing. Entries 2 and 5 exist but must stay as
  // well: the rewrite is done whole or not at all.
  std::vector<MinigameType> shortCycle(8, BossLevel);
  RewriteOutsideHybridShooting(shortCycle);
  EXPECT_EQ(shortCycle, std::vector<MinigameType>(8, BossLevel));
  std::vector<MinigameType> justLongEnough(9, BossLevel);
  RewriteOutsideHybridShooting(justLongEnough);
  EXPECT_EQ(justLongEnough[8], Shooting);
}

}  // namespace
