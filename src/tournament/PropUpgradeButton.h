#pragma once
// The upgrade button of one prop type on the party-house screen: the type's level, the
// price of its next upgrade, and which way it can be had. With the money: pay and upgrade.
// Short of it: a rewarded advertisement upgrades instead. At the maximum: a mark, and the
// press does nothing.
//
// One upgrade plays at a time across every button (onUpgradeRoutine): a press meanwhile,
// a double tap included, is ignored and pays nothing.

#include <vector>

#include "core/PropType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "tournament/RewardedOffer.h"

namespace bp::ui {
class Text;
}  // namespace bp::ui

class PropUpgradeButton final : public bp::Component {
 public:
  // The panel waits this long off screen while the prop swaps, in real seconds.
  static constexpr float kUpgradeSeconds = 1.5f;
  static constexpr float kShortOfMoneySeconds = 1.0f;

  // The type's prices: costs[L] upgrades from level L; their count is the type's maximum
  // level, which is stored here.
  void SetCosts(std::vector<int> prices);
  const std::vector<int>& Costs() const { return costs; }
  // The next upgrade's price; past the list, its last price.
  int UpgradeCost() const;
  void RefreshAppearance();
  // The press.
  void Upgrade();
  bool WithMoney() const { return withMoney; }
  static bool IsUpgrading() { return onUpgradeRoutine.IsRunning(); }

  // Set with the scene.
  PropType type = PropType::House;
  bp::Ref<bp::ui::Text> versionText;
  bp::Ref<bp::ui::Text> moneyText;
  bp::Ref<bp::GameObject> standardFace;
  bp::Ref<bp::GameObject> notEnoughMoneyFace;
  bp::Ref<bp::GameObject> withMoneyObj;
  bp::Ref<bp::GameObject> withRVObj;
  bp::Ref<bp::GameObject> maxedOutObj;

 private:
  bp::Routine UpgradeRoutine();
  bp::Routine ShortOfMoney();

  std::vector<int> costs;
  bool withMoney = false;
  bp::RoutineHandle notEnoughMoneyRoutine;
  RewardedOffer offer;
  static inline bp::RoutineHandle onUpgradeRoutine;
};
