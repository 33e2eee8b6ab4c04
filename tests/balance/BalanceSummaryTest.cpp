// The report's numbers for a small fixed run.

#include <gtest/gtest.h>

#include "balance/BalanceSummary.h"

namespace {

using balance::TournamentRecord;

// Games won count from zero while levels count from one, so 0 here is level 1. Deaths are not
// passed in: a lost tournament gets one and a won one none.
TournamentRecord Played(int gamesWon, const char* kind, bool won, int rounds, int kills, int money,
                        double seconds, int shown, int taken) {
  TournamentRecord r;
  r.job.gamesWon = gamesWon;
  r.won = won;
  r.rounds = rounds;
  r.kills = kills;
  r.tally.kind = kind;
  r.tally.moneyEarned = money;
  r.tally.seconds = seconds;
  r.tally.offersShown = shown;
  r.tally.offersTaken = taken;
  r.tally.deaths = won ? 0 : 1;
  return r;
}

class BalanceSummaryTest : public testing::Test {
 protected:
  // Level 1 won twice; level 2 won once in four; level 3 never won.
  const std::vector<TournamentRecord> records{
      Played(0, "Shooting", true, 5, 4, 100, 60.0, 2, 1),
      Played(0, "Shooting", true, 3, 4, 140, 120.0, 2, 2),
      Played(1, "Golf", true, 4, 2, 400, 90.0, 1, 0),
      Played(1, "Golf", false, 2, 1, 0, 30.0, 3, 0),
      Played(1, "Shooting", false, 6, 1, 0, 30.0, 0, 0),
      Played(1, "Shooting", false, 1, 0, 0, 30.0, 0, 0),
      Played(2, "Golf", false, 3, 0, 0, 60.0, 1, 1),
  };
  const std::vector<balance::PricedWeapon> catalogue{
      {"Free", 0}, {"Cheap", 100}, {"Dear", 500}, {"Far", 1000}};
  // Members are initialised in the order they are declared, so the summary has to stay below the
  // records and the catalogue it is computed from.
  const balance::BalanceSummary summary = balance::Summarize(records, catalogue);
};

// Level 1 averages 5 and 3 rounds to 4, 60 and 120 seconds to 1.5 minutes, and 100 and 140 money
// to 120.
TEST_F(BalanceSummaryTest, EachLevelHasItsOwnAverages) {
  ASSERT_EQ(summary.levels.size(), 3u);
  const auto& first = summary.levels[0];
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.stats.played, 2);
  EXPECT_DOUBLE_EQ(first.stats.WinRate(), 1.0);
  EXPECT_DOUBLE_EQ(first.stats.rounds, 4.0);
  EXPECT_DOUBLE_EQ(first.stats.minutes, 1.5);
  EXPECT_DOUBLE_EQ(first.stats.killsPerRound, 1.0);
  EXPECT_DOUBLE_EQ(first.stats.money, 120.0);
  const auto& second = summary.levels[1];
  EXPECT_DOUBLE_EQ(second.stats.WinRate(), 0.25);
  // Kills per round is all kills over all rounds, 2+1+1+0 over 4+2+6+1, and not the mean of each
  // tournament's own ratio.
  EXPECT_DOUBLE_EQ(second.stats.killsPerRound, 4.0 / 13.0);
  EXPECT_DOUBLE_EQ(second.stats.deaths, 0.75);
  // Level 2 showed four offers and none was taken; level 3 showed one and it was taken.
  EXPECT_DOUBLE_EQ(second.stats.TakeRate(), 0.0);
  EXPECT_DOUBLE_EQ(summary.levels[2].stats.TakeRate(), 1.0);
}

TEST_F(BalanceSummaryTest, ALevelCostsItsAverageOverItsWinRate) {
  // Level 2 pays 100 a tournament on average and is won one time in four.
  EXPECT_DOUBLE_EQ(summary.levels[1].moneyToPass, 400.0);
  // The four tournaments last 180 seconds, 0.75 minutes each on average; divided by the win rate
  // of 0.25 that is 3 minutes.
  EXPECT_DOUBLE_EQ(summary.levels[1].minutesToPass, 3.0);
  // The running totals add up the costs of passing: 120 for level 1 plus 400 for level 2. A level
  // never won adds nothing, so level 3 stays at 520.
  EXPECT_DOUBLE_EQ(summary.levels[1].moneySoFar, 520.0);
  EXPECT_DOUBLE_EQ(summary.levels[1].minutesSoFar, 4.5);
  EXPECT_DOUBLE_EQ(summary.levels[2].moneyToPass, 0.0) << "never won: no figure";
  EXPECT_DOUBLE_EQ(summary.levels[2].moneySoFar, 520.0);
}

// Golf comes first although the records begin with Shooting, so the order is by name and not by
// first appearance. Each group spans levels: Golf has two tournaments of level 2 and one of level
// 3.
TEST_F(BalanceSummaryTest, KindsAreGroupedByName) {
  ASSERT_EQ(summary.kinds.size(), 2u);
  EXPECT_EQ(summary.kinds[0].kind, "Golf");
  EXPECT_EQ(summary.kinds[0].stats.played, 3);
  EXPECT_DOUBLE_EQ(summary.kinds[0].stats.WinRate(), 1.0 / 3.0);
  EXPECT_EQ(summary.kinds[1].kind, "Shooting");
  EXPECT_EQ(summary.kinds[1].stats.offersShown, 4);
  EXPECT_EQ(summary.kinds[1].stats.offersTaken, 3);
}

// Prices add up in catalogue order to 0, 100, 600 and 1600, and each sum is held against the
// earnings so far. A level of 0 means the earnings never reach it.
TEST_F(BalanceSummaryTest, WeaponsAreAffordableOnceTheEarningsCoverTheirPrices) {
  ASSERT_EQ(summary.weapons.size(), 4u);
  EXPECT_EQ(summary.weapons[0].affordableAfterLevel, 1) << "a free weapon from the start";
  EXPECT_EQ(summary.weapons[1].affordableAfterLevel, 1) << "100 of the 120 of level 1";
  EXPECT_EQ(summary.weapons[2].pricesSoFar, 600);
  EXPECT_EQ(summary.weapons[2].affordableAfterLevel, 0) << "520 is all the levels earn";
  EXPECT_EQ(summary.weapons[3].pricesSoFar, 1600);
}

TEST_F(BalanceSummaryTest, EveryWeaponTakesItsPricesOverTheEarningsAMinute) {
  // 640 earned in 7 minutes; 1600 for every weapon.
  EXPECT_DOUBLE_EQ(summary.moneyPerMinute, 640.0 / 7.0);
  // 1600 at 640 per 7 minutes takes 17.5 minutes, and dividing by 140 gives 0.125 weeks.
  EXPECT_DOUBLE_EQ(summary.weeksForEveryWeapon, 1600.0 / (640.0 / 7.0) / 140.0);
  EXPECT_DOUBLE_EQ(summary.all.WinRate(), 3.0 / 7.0);
  EXPECT_DOUBLE_EQ(balance::Summarize({}, catalogue).weeksForEveryWeapon, 0.0)
      << "nothing earned: no figure rather than a division by zero";
}

}  // namespace
