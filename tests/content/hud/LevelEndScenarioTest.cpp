// The popups after a won tournament, through the real scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/hud/WeaponScreens.h"
#include "gameui/UIManager.h"
#include "mechanics/HeadshotDisplayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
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

class LevelEndScenarioTest : public bp::test::ScenarioFixture,
                             public ::testing::WithParamInterface<WinCase> {
 protected:
  static constexpr int kMoneyBefore = 40;
  static constexpr int kHeadshotBonus = 7;
  static constexpr int kHeadshots = 2;

  LevelEndScenarioTest() {
    Stats::SetGamesWon(GetParam().gamesWonBefore);
    GameDataX::Set(SettingsKeys::ShootingMode, GetParam().shootingMode);
    GameDataX::PlayerData::SetMoney(kMoneyBefore);
  }

  // With the tournament's headshots set in its first round.
  bool WinTheTournament() {
    return ScenarioFixture::WinTheTournament([](int round) {
      if (round != 0) return;
      TournamentController::headshotBonusGainedDuringLevel = kHeadshotBonus;
      TournamentController::headshotCount = kHeadshots;
    });
  }

  // Waits for the weapon reward to show, then presses its button called `name`.
  bool AnswerTheWeaponReward(std::string_view name) {
    const bp::ui::Button* button = WeaponRewardButton(name);
    return button && Press(&button->Owner());
  }

  // The weapon reward's button called `name` once it takes taps, or null.
  const bp::ui::Button* WeaponRewardButton(std::string_view name) {
    const auto* popup = WeaponRewardPopupContoller::Instance();
    // The button of the layout shown: those of the hidden one take no taps.
    const auto pressable = [&]() -> const bp::ui::Button* {
      if (!popup) popup = WeaponRewardPopupContoller::Instance();
      const auto* ui = UIManager::Instance();
      if (!popup || !ui ||
          ui->uiGroupController.ActiveGroup() != UIGroupController::Group::WeaponRewardPanel) {
        return nullptr;
      }
      for (const auto* button : popup->Owner().GetComponentsInChildren<bp::ui::Button>()) {
        if (button->Owner().Name() == name && button->IsInteractable()) return button;
      }
      return nullptr;
    };
    return StepUntil([&] { return pressable() != nullptr; }) ? pressable() : nullptr;
  }

  // The popups the queue opened, in order.
  std::vector<std::string> PopupsShown() const {
    constexpr std::string_view kPrefix = "[LevelEndPopups] ";
    std::vector<std::string> shown;
    for (const bp::LogRecord& record : log->Records()) {
      const std::string_view line = record.message;
      if (line.rfind(kPrefix, 0) != 0) continue;
      const std::string_view rest = line.substr(kPrefix.size());
      shown.emplace_back(rest.substr(0, rest.find(':')));
    }
    return shown;
  }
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

INSTANTIATE_TEST_SUITE_P(
    Wins, LevelEndScenarioTest,
    ::testing::Values(
        // Paid with the reward itself; the multi-shot panel is pushed last, so it comes first.
        WinCase{"FirstWinHybrid", 0, 2, {"MultiShootUnlockPanel", "WeaponRewardPanel"}, "0x", "0"},
        // Paid with the weapon panel's coins; no outfit progress, no outfit panel.
        WinCase{"FifthWinMultiShot", 4, 1, {"WeaponRewardPanel"}, "2x", "7"}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return info.param.name; });

}  // namespace
