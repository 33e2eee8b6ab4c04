// The popups after a won tournament, through the real scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WinFixture.h"
#include "gameui/MultiShootUnlockPanel.h"
#include "mechanics/HeadshotDisplayer.h"
#include "platform/engine/Find.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/MoneyInFlight.h"
#include "tournament/ProgressManager.h"
#include "tournament/TournamentController.h"

namespace {

using MainGame::Management::GameState;
using Stats = GameDataX::Statistics;

struct WinCase {
  const char* name;
  int gamesWonBefore;
  int shootingMode;
  std::vector<std::string> popups;
  // The weapon panel's headshot totals: counted only with its coins, from the second win.
  const char* headshotsShown;
  const char* headshotMoneyShown;
};

using bp::test::WinFixture;

class LevelEndScenarioTest : public WinFixture, public ::testing::WithParamInterface<WinCase> {
 protected:
  LevelEndScenarioTest() : WinFixture(GetParam().gamesWonBefore, GetParam().shootingMode) {}
};

TEST_P(LevelEndScenarioTest, TheQueueShowsItsPopupsInOrderPaysTheRewardOnceThenTheMenu) {
  StartGame();
  const int rewardMoney =
      ProgressManager::Instance()->GetReward(GetParam().gamesWonBefore).moneyAmount;
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  EXPECT_TRUE(PopupsShown().empty()) << "the leaderboard comes first";
  ASSERT_TRUE(WaitForMenu());
  EXPECT_EQ(PopupsShown(), GetParam().popups);
  EXPECT_EQ(GameDataX::PlayerData::Money(), kMoneyBefore + rewardMoney + kHeadshotBonus);
  EXPECT_EQ(Stats::GamesWon(), GetParam().gamesWonBefore + 1);
}

TEST_P(LevelEndScenarioTest, TheWeaponPanelShowsTheTournamentsHeadshots) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  ASSERT_TRUE(StepUntil([&] {
    const auto shown = PopupsShown();
    return std::find(shown.begin(), shown.end(), "WeaponRewardPanel") != shown.end();
  }));
  const auto* display = HeadshotDisplayer::Instance();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->Owner().ActiveInHierarchy()) << "a rifle level shows its headshots";
  EXPECT_EQ(display->amountTXT->GetText(), GetParam().headshotsShown);
  EXPECT_EQ(display->moneyTXT->GetText(), GetParam().headshotMoneyShown);
}

// Past the first win the weapon panel pays with coins, which are still in the air when the
// placeholder panel moves on and the menu's reload (or the game's end) takes them.
enum class CoinsCutShort { ByTheReload, ByTheGamesEnd };

class CoinsCutShortTest : public WinFixture, public ::testing::WithParamInterface<CoinsCutShort> {
 protected:
  CoinsCutShortTest() : WinFixture(4, 1) {}
};

TEST_P(CoinsCutShortTest, CoinsInFlightAreCreditedAllTheSame) {
  StartGame();
  const int owed =
      kMoneyBefore + ProgressManager::Instance()->GetReward(4).moneyAmount + kHeadshotBonus;
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  ASSERT_TRUE(StepUntil([] { return MoneyInFlight::Amount() > 0; })) << "the coins set off";
  EXPECT_LT(GameDataX::PlayerData::Money(), owed) << "not yet landed";
  if (GetParam() == CoinsCutShort::ByTheReload) {
    ASSERT_TRUE(WaitForMenu());
  } else {
    engine.Scenes().UnloadAll();
    Step();
  }
  EXPECT_EQ(GameDataX::PlayerData::Money(), owed);
  EXPECT_EQ(MoneyInFlight::Amount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, CoinsCutShortTest,
                         ::testing::Values(CoinsCutShort::ByTheReload,
                                           CoinsCutShort::ByTheGamesEnd));

// The game ended hard (a crash, a power cut) while coins flew: the store kept them in flight.
class CrashedPayoutTest : public WinFixture {
 protected:
  CrashedPayoutTest() : WinFixture(4, 1) { store.SetInt("moneyInFlight", 120); }
};

TEST_F(CrashedPayoutTest, MoneyLeftInFlightIsCreditedAtTheNextStart) {
  StartGame();
  EXPECT_EQ(GameDataX::PlayerData::Money(), kMoneyBefore + 120);
  EXPECT_EQ(MoneyInFlight::Amount(), 0);
}

// The third win of the hybrid mode unlocks several kills a round: the panel waits for its
// done button before the weapon reward.
class MultiShotUnlockTest : public WinFixture {
 protected:
  MultiShotUnlockTest() : WinFixture(2, 2) {}
};

TEST_F(MultiShotUnlockTest, TheThirdHybridWinFillsTheBarAndWaitsForTheDoneButton) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  const MultiShootUnlockPanel* panel = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    panel = bp::FindFirst<MultiShootUnlockPanel>();
    return panel && panel->doneButton && panel->doneButton->ActiveInHierarchy();
  }));
  EXPECT_EQ(panel->progressText->GetText(), "%100");
  EXPECT_FLOAT_EQ(panel->progressFiller->FillAmount(), 1.0f);
  Step(120);
  EXPECT_EQ(PopupsShown(), std::vector<std::string>{"MultiShootUnlockPanel"}) << "it waits";
  ASSERT_TRUE(PressOnceItTakesTaps(panel->doneButton.Get()));
  ASSERT_TRUE(WaitForMenu());
  EXPECT_EQ(PopupsShown(),
            (std::vector<std::string>{"MultiShootUnlockPanel", "WeaponRewardPanel"}));
}

INSTANTIATE_TEST_SUITE_P(
    Wins, LevelEndScenarioTest,
    ::testing::Values(
        // Paid with the reward itself; the multi-shot panel is pushed last, so it comes first.
        WinCase{"FirstWinHybrid", 0, 2, {"MultiShootUnlockPanel", "WeaponRewardPanel"}, "0x", "0"},
        // Paid with the weapon panel's coins; the outfit bar fills by a quarter and moves on.
        WinCase{
            "FifthWinMultiShot", 4, 1, {"ClothingRewardPanel", "WeaponRewardPanel"}, "2x", "7"}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return info.param.name; });

}  // namespace
