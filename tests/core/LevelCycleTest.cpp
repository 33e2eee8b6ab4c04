#include "core/LevelCycle.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(ShippedCycle(),
            (std::vector{Shooting, Shooting, Shooting, Shooting, BossLevel, Shooting, Shooting,
                         EggThrowing, FootballKicking, Shooting}));
}

TEST(LevelCycleTest, OutsideHybridShootingBringsPilatesAndGolfAndDropsTheFootball) {
  std::vector<MinigameType> cycle = ShippedCycle();
  RewriteOutsideHybridShooting(cycle);
  EXPECT_EQ(cycle, (std::vector{Shooting, Shooting, PilatesKicking, Shooting, BossLevel, Golf,
                                Shooting, EggThrowing, Shooting, Shooting}));
}

TEST(LevelCycleTest, ACycleTooShortForEveryRewrittenEntryStaysWhole) {
  std::vector<MinigameType> shortCycle(8, BossLevel);
  RewriteOutsideHybridShooting(shortCycle);
  EXPECT_EQ(shortCycle, std::vector<MinigameType>(8, BossLevel));
  std::vector<MinigameType> justLongEnough(9, BossLevel);
  RewriteOutsideHybridShooting(justLongEnough);
  EXPECT_EQ(justLongEnough[8], Shooting);
}

}  // namespace
