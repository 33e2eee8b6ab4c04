#pragma once
// What the level-end popup queue asks of the round after a won tournament: the level's
// reward and the way back to the menu. The weapon panel stays until its skip or confirm
// button, the multi-shot panel until it is done, the outfit panel until its bar has filled
// or its claim is answered; a panel this round lacks moves on once its coins have landed.

#include "core/ComponentSingleton.h"
#include "gameui/PopupController.h"
#include "tournament/ProgressManager.h"

namespace content::hud {

class LevelEndPopups final : public Core::Utils::tamsel::ComponentSingleton<LevelEndPopups>,
                             public LevelEndFlow {
 public:
  void OnCreate() override;

  bool IsTournamentWon() const override;
  bool ApplyLevelReward() override;
  float ClothRewardAddedPercentage() const override;
  // The level-completed screen comes with the end presentation.
  void BindLevelCompleted() override {}
  void Present(UIGroupController::Group group, bool withMoneyAnimation) override;
  void ReloadToMenu() override;

 private:
  // On the weapon reward's panel, with its coins.
  static void ShowHeadshotTotals();
  // Shows the panel built for `group`; false when this round has none.
  static bool ShowPanelOf(UIGroupController::Group group);
  bp::Routine NextOncePaid();
  // Real seconds the counter is left to be read after the last coin.
  static constexpr float kPaidHoldSeconds = 0.6f;

  // The first win's money comes with the reward itself, later ones with the weapon panel's
  // coins.
  LevelEndReward reward;
};

}  // namespace content::hud
