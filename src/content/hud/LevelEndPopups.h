#pragma once
// What the level-end popup queue asks of the round after a won tournament: the level's
// reward and the way back to the menu. Of the weapon panel only the headshot totals and the
// coins of its money are built, and the outfit panel not yet: the weapon panel moves on
// once its coins have landed, the outfit panel at once, the multi-shot panel when done.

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
  float ClothRewardAddedPercentage() const override { return clothRewardPercentage; }
  // The level-completed screen comes with the end presentation.
  void BindLevelCompleted() override {}
  void Present(UIGroupController::Group group, bool withMoneyAnimation) override;
  void ReloadToMenu() override;

 private:
  // The level's reward and the tournament's headshot bonus; the first win pays it with the
  // reward, later ones with the weapon panel's coins.
  void PayLevelMoneyBonus() const;
  // On the weapon reward's panel, with its coins.
  static void ShowHeadshotTotals();
  bp::Routine NextOncePaid();
  // Real seconds the counter is left to be read after the last coin.
  static constexpr float kPaidHoldSeconds = 0.6f;

  LevelEndReward reward;
  float clothRewardPercentage = 0.0f;
};

}  // namespace content::hud
