/*
 * Checks that statistics read as zero when unset, that increases add up and that values land in
 * the store under the statistic's name.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "progress/PlayerStats.h"

namespace {

using namespace Core::Statistics;

class PlayerStatsTest : public bp::test::ProgressFixture {};

TEST_F(PlayerStatsTest, CountersStartAtZeroAndAddUp) {
  for (PlayerStat stat : {PlayerStat::Kill, PlayerStat::Death, PlayerStat::Win}) {
    EXPECT_FLOAT_EQ(Statistics::PlayerStats::Get(stat), 0.0f);
  }
  Statistics::PlayerStats::Increase(PlayerStat::Kill, 1.0f);
  Statistics::PlayerStats::Increase(PlayerStat::Kill, 1.0f);
  Statistics::PlayerStats::Set(PlayerStat::Win, 5.0f);
  Statistics::Increase(StatisticEntry::Level, 3.0f);

  EXPECT_FLOAT_EQ(Statistics::PlayerStats::Get(PlayerStat::Kill), 2.0f);
  EXPECT_FLOAT_EQ(store.GetFloat("Kill"), 2.0f);
  EXPECT_FLOAT_EQ(store.GetFloat("Win"), 5.0f);
  EXPECT_FLOAT_EQ(Statistics::Get(StatisticEntry::Level), 3.0f);
  // The loop above has already read this counter, so the missing key shows that a read does not
  // create an entry.
  EXPECT_FALSE(store.HasKey("Death"));
}

}  // namespace
