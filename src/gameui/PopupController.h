#pragma once
// The level-end popups after a won tournament, one at a time. The panels and the rewards
// belong to the game above the UI, which provides LevelEndFlow.

#include <stack>

#include "gameui/UIGroupController.h"

// What the queue needs from the tournament and the economy.
class LevelEndFlow {
 public:
  virtual bool IsTournamentWon() const = 0;
  // Grants the level-end reward; false when there is none.
  virtual bool ApplyLevelReward() = 0;
  // The outfit fill the win adds, in percent.
  virtual float ClothRewardAddedPercentage() const = 0;
  virtual void BindLevelCompleted() = 0;
  // The panel of `group` has just been activated; what it plays is its own.
  virtual void Present(UIGroupController::Group group, bool withMoneyAnimation) = 0;
  // Back to the menu with an interstitial allowed.
  virtual void ReloadToMenu() = 0;

 protected:
  ~LevelEndFlow() = default;
};

class PopupController {
 public:
  explicit PopupController(UIGroupController& groups) : groups_(groups) {}

  void InitializePopups();
  // The next popup, or the menu once none is left.
  void ShowNext();

  UIGroupController::Group Current() const { return current_; }
  bool IsInitialized() const { return isInitialized_; }

  // Fades the level-completed screen in; set with the scene.
  bp::Ref<bp::ui::CanvasGroup> levelCompletedGroup;

 private:
  UIGroupController& groups_;
  std::stack<UIGroupController::Group> popups_;
  UIGroupController::Group current_ = UIGroupController::Group::None;
  bool isInitialized_ = false;
};
