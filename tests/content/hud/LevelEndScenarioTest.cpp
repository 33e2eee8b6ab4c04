// The popups after a won tournament, through the real scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WinFixture.h"
#include "content/hud/WeaponScreens.h"
#include "gameui/MultiShootUnlockPanel.h"
#include "gameui/UIManager.h"
#include "mechanics/HeadshotDisplayer.h"
#include "platform/engine/Find.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/MoneyInFlight.h"
#include "progress/WeaponContainer.h"
#include "tournament/CurrencyMultiplier.h"
#include "tournament/ProgressManager.h"
#include "tournament/TournamentController.h"
#include "tournament/WeaponRewardPopup.h"
#include "tournament/WeaponShowcase.h"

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
  ASSERT_TRUE(AnswerTheWeaponReward(content::hud::kSkipButtonName));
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

// The first win buys its weapon; the later one takes it by an advertisement.
TEST_P(LevelEndScenarioTest, AWeaponBoughtOrWonByAnAdvertisementIsOwnedAndWornAtTheMenu) {
  const bool byAdvertisement = GetParam().gamesWonBefore > 0;
  constexpr int kRich = 100000;
  GameDataX::PlayerData::SetMoney(kRich);
  // The testers' switch pays a rewarded advertisement at once.
  GameDataX::Set(SettingsKeys::DebugMode, byAdvertisement);
  GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, byAdvertisement);
  StartGame();
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  const bp::ui::Button* take = WeaponRewardButton(
      byAdvertisement ? content::hud::kGetByAdvertisementName : content::hud::kBuyWithMoneyName);
  ASSERT_NE(take, nullptr);
  const int moneyBefore = GameDataX::PlayerData::Money();
  ASSERT_TRUE(Press(&take->Owner()));
  const Weapon* taken = GameDataX::PlayerData::CurrentWeapon();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->Index(), 1) << "the first locked weapon, on the first card";
  EXPECT_TRUE(GameDataX::WeaponProgress::IsWeaponUnlocked(*taken));
  EXPECT_EQ(GameDataX::PlayerData::Money(), moneyBefore - (byAdvertisement ? 0 : taken->Cost()));
  const bp::ui::Button* gotIt = WeaponRewardButton(content::hud::kGotItName);
  ASSERT_NE(gotIt, nullptr);
  ASSERT_TRUE(Press(&gotIt->Owner()));
  ASSERT_TRUE(WaitForMenu());
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), taken);
  EXPECT_TRUE(GameDataX::WeaponProgress::IsWeaponUnlocked(*taken));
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

// With one weapon left to win, the triple-money card stands beside it; the testers' switch
// pays its advertisement at once, and the bonus comes three times.
class LastWeaponTest : public WinFixture {
 protected:
  LastWeaponTest() : WinFixture(4, 1) {
    GameDataX::Set(SettingsKeys::DebugMode, true);
    GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  }
};

TEST_F(LastWeaponTest, TheTripleMoneyCardStandsBesideItAndPaysThreeTimes) {
  StartGame();
  const auto& weapons = WeaponContainer::Instance()->Weapons();
  for (std::size_t i = 0; i + 1 < weapons.size(); ++i) {
    GameDataX::WeaponProgress::UnlockWeapon(*weapons[i]);
  }
  PressPlay();
  ASSERT_TRUE(WinTheTournament());
  ASSERT_NE(WeaponRewardButton(content::hud::kGetByAdvertisementName), nullptr);
  const auto* popup = WeaponRewardPopupContoller::Instance();
  EXPECT_EQ(popup->ShownLayout(), WeaponRewardPopupContoller::Layout::SingleWithX3);
  CurrencyMultiplier* triple = bp::FindFirst<CurrencyMultiplier>();
  ASSERT_NE(triple, nullptr);
  EXPECT_TRUE(triple->Owner().ActiveInHierarchy());
  ASSERT_TRUE(StepUntil([] { return MoneyInFlight::Amount() == 0; })) << "the panel's coins land";
  const int before = GameDataX::PlayerData::Money();
  const int bonus = ProgressManager::Instance()->GetReward(true).moneyAmount + kHeadshotBonus;
  ASSERT_TRUE(PressOnceItTakesTaps(&triple->button->Owner()));
  ASSERT_TRUE(StepUntil([&] { return triple->IsTaken() && MoneyInFlight::Amount() == 0; }));
  EXPECT_EQ(GameDataX::PlayerData::Money(), before + 3 * bonus);
  EXPECT_EQ(CountOf("clicked_get_x3_level_end_multiplier"), 1);
}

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
