#pragma once
// What shows money. Every balance on screen follows the saved money by itself: it refreshes
// when it is enabled and after every money write, wherever it stands (the round's HUD, the
// level-end screens, a menu screen built later), so none shows a stale balance.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class MoneyDisplay : public bp::Component {
 public:
  // A derived display that overrides one of these calls this class's version.
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Shows the saved balance.
  virtual void Refresh() = 0;

 private:
  bp::ListenerId moneyListener_ = 0;
};

// Shows what a payout would bring (the triple-money offer's "+250"). The UI manager asks
// every one in the loaded scenes after every money change and when the level-end popups
// are prepared.
class BonusMoneyDisplay : public bp::Component {
 public:
  virtual void UpdateBonus() = 0;
};
