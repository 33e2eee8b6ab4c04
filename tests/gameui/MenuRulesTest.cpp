// The menu's rules that need no scene: the progress bar's page, the name rule and the
// pager's decision on release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameui/PageSwiper.h"
#include "gameui/PlayerNameRule.h"
#include "gameui/ProgressBarPlan.h"

namespace {

using MainGame::Management::MinigameType;

// A cycle with every kind, so each slot's icon shows which entry it read.
const std::vector<MinigameType> kTable{
    MinigameType::Shooting,       MinigameType::Shooting,    MinigameType::FootballKicking,
    MinigameType::Shooting,       MinigameType::BossLevel,   MinigameType::Shooting,
    MinigameType::Golf,           MinigameType::EggThrowing, MinigameType::Shooting,
    MinigameType::PilatesKicking,
};

TEST(ProgressBarPlanTest, SevenGamesWonOverFiveSlotsShowTheSecondPage) {
  const auto plan = PlanProgressBar(5, 7, kTable, 0);
  ASSERT_EQ(plan.size(), 5u);
  struct Expected {
    int level;
    bool marker;
    bool current;
    ProgressIcon icon;
    float alpha;
    float height;
  };
  const Expected expected[] = {
      {5, true, false, ProgressIcon::None, kPlayedIconAlpha, kSlotHeight},
      {6, true, false, ProgressIcon::Golf, kPlayedIconAlpha, kSlotHeightWithIcon},
      {7, true, true, ProgressIcon::Kept, 1.0f, kSlotHeightWithIcon},
      {8, false, false, ProgressIcon::None, 1.0f, kSlotHeight},
      {9, false, false, ProgressIcon::Pilates, 1.0f, kSlotHeightWithIcon},
  };
  for (std::size_t i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plan[i].level, expected[i].level);
    EXPECT_EQ(plan[i].markerShown, expected[i].marker);
    EXPECT_EQ(plan[i].current, expected[i].current);
    EXPECT_EQ(plan[i].icon, expected[i].icon);
    EXPECT_FLOAT_EQ(plan[i].iconAlpha, expected[i].alpha);
    EXPECT_FLOAT_EQ(plan[i].height, expected[i].height);
  }
}

TEST(ProgressBarPlanTest, TheMultiShotPictureStandsAtLevelThreeOnlyInHybridShooting) {
  struct Case {
    int mode;
    int gamesWon;
    ProgressIcon atThree;
  };
  for (const Case& c : {Case{2, 3, ProgressIcon::MultiShoot}, Case{2, 0, ProgressIcon::MultiShoot},
                        Case{1, 3, ProgressIcon::None}, Case{0, 3, ProgressIcon::None}}) {
    SCOPED_TRACE(c.mode);
    const auto plan = PlanProgressBar(5, c.gamesWon, kTable, c.mode);
    EXPECT_EQ(plan[3].icon, c.atThree);
    EXPECT_FLOAT_EQ(plan[3].height,
                    c.atThree == ProgressIcon::None ? kSlotHeight : kSlotHeightWithIcon);
  }
  // The next page's fourth slot is level 8, not 3: no picture there.
  EXPECT_EQ(PlanProgressBar(5, 5, kTable, 2)[3].icon, ProgressIcon::None);
}

TEST(ProgressBarPlanTest, TheTableIsReadRoundAndNoSlotsMeansNoBar) {
  const auto plan = PlanProgressBar(4, 11, kTable, 0);  // levels 8 to 11
  EXPECT_EQ(plan[3].kind, kTable[11 % kTable.size()]);
  EXPECT_TRUE(PlanProgressBar(0, 7, kTable, 0).empty());
  EXPECT_EQ(PlanProgressBar(3, 1, {}, 0)[2].kind, MinigameType::Shooting);
}

TEST(PlayerNameRuleTest, NamesAreCheckedByTheirCharacters) {
  struct Case {
    std::string name;
    NameVerdict verdict;
  };
  const Case cases[] = {
      {"Al", NameVerdict::TooShort},
      {"Ana", NameVerdict::Accepted},
      {"Twelve_Chars", NameVerdict::Accepted},
      {"Thirteen_Char", NameVerdict::TooLong},
      {"  Al  ", NameVerdict::TooShort},                    // spaces do not count
      {"\xC3\xA9l\xC3\xA8ve", NameVerdict::Accepted},       // 5 characters in 7 bytes
      {"\xE5\xA4\xAA\xE9\x83\x8E", NameVerdict::TooShort},  // 2 characters in 6 bytes
      {"<b>Bo</b>", NameVerdict::Accepted},                 // shown literally, never as markup
      {"Bo\nbby", NameVerdict::NotText},
      {"Bob\x01", NameVerdict::NotText},
      {"Bo\xFF\xFE", NameVerdict::NotText},
      {std::string(10000, 'x'), NameVerdict::TooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20));
    EXPECT_EQ(CheckPlayerName(c.name), c.verdict);
  }
  EXPECT_EQ(TrimmedName("  Mia Rose "), "Mia Rose");
}

TEST(PageSwiperTest, AReleaseTurnsThePageOnlyPastTheThresholdAndWithinThePages) {
  PageSwiper swiper;
  swiper.totalPages = 3;
  struct Case {
    int page;
    float fraction;
    int change;
  };
  const Case cases[] = {
      {2, 0.19f, 0}, {2, -0.19f, 0},  // short swipes spring back
      {2, 0.2f, 1},  {2, -0.2f, -1},  // the threshold itself turns
      {3, 0.5f, 0},                   // the finger went left on the last page
      {1, -0.5f, 0},                  // and right on the first
      {1, 0.9f, 1},  {3, -0.9f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    swiper.currentPage = c.page;
    EXPECT_EQ(swiper.PageChangeFor(c.fraction), c.change);
  }
}

}  // namespace
