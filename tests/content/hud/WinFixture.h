#pragma once
// The real scenes with a saved game some wins in, a tournament won round by round with the
// headshots of its first round, and the weapon reward's buttons, for the tests of the level
// end.

#include <string>
#include <string_view>
#include <vector>

#include "ScenarioFixture.h"
#include "gameui/UIManager.h"
#include "platform/ui/Button.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"
#include "tournament/WeaponRewardPopup.h"

namespace bp::test {

// A saved game `gamesWonBefore` wins in, in `shootingMode`, with money and a tournament
// whose first round brings headshots.
class WinFixture : public ScenarioFixture {
 protected:
  static constexpr int kMoneyBefore = 40;
  static constexpr int kHeadshotBonus = 7;
  static constexpr int kHeadshots = 2;

  WinFixture(int gamesWonBefore, int shootingMode) {
    GameDataX::Statistics::SetGamesWon(gamesWonBefore);
    GameDataX::Set(SettingsKeys::ShootingMode, shootingMode);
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
    const ui::Button* button = WeaponRewardButton(name);
    return button && Press(&button->Owner());
  }

  // The weapon reward's button called `name` once it takes taps, or null.
  const ui::Button* WeaponRewardButton(std::string_view name) {
    const auto* popup = WeaponRewardPopupContoller::Instance();
    // The button of the layout shown: those of the hidden one take no taps.
    const auto pressable = [&]() -> const ui::Button* {
      if (!popup) popup = WeaponRewardPopupContoller::Instance();
      const auto* manager = UIManager::Instance();
      if (!popup || !manager ||
          manager->uiGroupController.ActiveGroup() != UIGroupController::Group::WeaponRewardPanel) {
        return nullptr;
      }
      for (const auto* button : popup->Owner().GetComponentsInChildren<ui::Button>()) {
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
    for (const LogRecord& record : log->Records()) {
      const std::string_view line = record.message;
      if (line.rfind(kPrefix, 0) != 0) continue;
      const std::string_view rest = line.substr(kPrefix.size());
      shown.emplace_back(rest.substr(0, rest.find(':')));
    }
    return shown;
  }
};

}  // namespace bp::test
