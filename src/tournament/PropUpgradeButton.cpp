/*
 * Prices, draws and runs the upgrades of one prop type. SetCosts has to come first, since the
 * maximum level derives from the price list. RefreshAppearance stores whether the balance covers
 * the price, and Upgrade picks payment or advertisement from that stored flag, so a press follows
 * the face last drawn. Both ways end in UpgradeRoutine.
 */
#include "tournament/PropUpgradeButton.h"

#include <fmt/format.h>

#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "tournament/PartyHouseCanvas.h"
#include "tournament/UpgradableProp.h"

namespace {

void SetShown(const bp::Ref<bp::GameObject>& object, bool shown) {
  if (auto* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void PropUpgradeButton::SetCosts(std::vector<int> prices) {
  costs = std::move(prices);
  UpgradableProp::SetPropMaxLevel(type, static_cast<int>(costs.size()));
}

int PropUpgradeButton::UpgradeCost() const {
  if (costs.empty()) return 0;
  // With prices 100, 200 and 300, level 1 costs 200, and level 3, past the end, gives 300 again.
  const auto level = static_cast<std::size_t>(UpgradableProp::GetPropLevel(type));
  return level < costs.size() ? costs[level] : costs.back();
}

void PropUpgradeButton::RefreshAppearance() {
  withMoney = GameDataX::PlayerData::Money() >= UpgradeCost();
  if (auto* text = versionText.Get()) {
    text->SetText(fmt::format("LVL\n{}", UpgradableProp::GetPropLevel(type) + 1));
  }
  const bool maxed = UpgradableProp::IsMaxedOut(type);
  SetShown(maxedOutObj, maxed);
  SetShown(withMoneyObj, !maxed && withMoney);
  SetShown(withRVObj, !maxed && !withMoney);
  if (auto* text = moneyText.Get(); text && withMoney)
    text->SetText(fmt::format("{}", UpgradeCost()));
}

void PropUpgradeButton::Upgrade() {
  if (UpgradableProp::IsMaxedOut(type) || IsUpgrading()) return;
  if (!withMoney) {
    offer.Show({.placement = "GetPartyHouseUpgrade",
                .wait500ms = true,
                .logPrefix = "[PARTYHOUSE]",
                .onReward = WhileAlive(*this,
                                       [this] {
                                         // Another upgrade may have started while the
                                         // advertisement ran; starting a second would overwrite
                                         // the shared handle that tracks it.
                                         if (!IsUpgrading()) {
                                           onUpgradeRoutine = StartRoutine(UpgradeRoutine());
                                         }
                                       }),
                .onEnd = {}});
    return;
  }
  // The stored flag may be out of date, so the balance is read again before paying; if it no
  // longer suffices, the button briefly shows its short-of-money face.
  const int price = UpgradeCost();
  if (GameDataX::PlayerData::Money() >= price) {
    GameDataX::PlayerData::AddMoney(-price);
    onUpgradeRoutine = StartRoutine(UpgradeRoutine());
    return;
  }
  if (!notEnoughMoneyRoutine.IsRunning()) notEnoughMoneyRoutine = StartRoutine(ShortOfMoney());
}

bp::Routine PropUpgradeButton::UpgradeRoutine() {
  auto* canvas = PartyHouseCanvas::Instance();
  UpgradableProp::Upgrade(type);
  if (canvas) canvas->HideButtons();
  co_await bp::WaitRealSeconds(kUpgradeSeconds);
  PartyHouseCanvas::RefreshAllButtons();
  // Looked up again because the canvas may have gone during the wait.
  if (auto* live = PartyHouseCanvas::Instance()) live->ShowButtons();
}

bp::Routine PropUpgradeButton::ShortOfMoney() {
  SetShown(standardFace, false);
  SetShown(notEnoughMoneyFace, true);
  co_await bp::WaitRealSeconds(kShortOfMoneySeconds);
  SetShown(notEnoughMoneyFace, false);
  SetShown(standardFace, true);
}
