/*
 * Plays the bot's part at the weapon reward popup and, when no reward holds it, in the menu's
 * weapon shop. Both are worked through in small steps over many calls, with one reading count
 * between them that restarts when a new popup or shop object appears. The decision flags belong to
 * that object too, so each popup and each menu gets its own choice.
 */
#include "autoplay/AutoplayWeapons.h"

#include "autoplay/AutoplayOffers.h"

#include <string_view>

#include "content/hud/WeaponScreens.h"
#include "content/scenes/HomeScreen.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "progress/GameDataX.h"
#include "progress/Weapon.h"
#include "tournament/TournamentController.h"
#include "tournament/WeaponCanvas.h"
#include "tournament/WeaponRewardPopup.h"
#include "tournament/WeaponShowcase.h"

namespace autoplay {

namespace {

using Group = UIGroupController::Group;
using Layout = WeaponRewardPopupContoller::Layout;

// Presses the shown, interactable button called `name` under `root`, as a tap would.
bool Press(const bp::GameObject& root, std::string_view name) {
  for (auto* button : root.GetComponentsInChildren<bp::ui::Button>()) {
    if (button->Owner().Name() != name || !button->IsInteractable()) continue;
    button->onClick.Invoke();
    return true;
  }
  return false;
}

bool IsShownLayout(const WeaponRewardPopupContoller& popup) {
  return popup.ShownLayout() != Layout::None;
}

}  // namespace

bool AutoplayWeapons::Answer() {
  return AnswerWeaponReward() || VisitShop();
}

WeaponShowcase* AutoplayWeapons::CardToTake(const WeaponRewardPopupContoller& popup) {
  // Passes over null and unset cards. Ownership is not looked at here; AnswerWeaponReward tests it
  // on the card it gets back.
  const auto first = [](std::initializer_list<WeaponShowcase*> cards) -> WeaponShowcase* {
    for (auto* card : cards) {
      if (card && card->isSet) return card;
    }
    return nullptr;
  };
  switch (popup.ShownLayout()) {
    case Layout::Single:
      return first({popup.single.Get()});
    case Layout::Multiple:
      return first({popup.multi1.Get(), popup.multi2.Get()});
    case Layout::SingleWithX3:
      return first({popup.multi2.Get()});
    case Layout::None:
      break;
  }
  return nullptr;
}

bool AutoplayWeapons::AnswerWeaponReward() {
  const auto* ui = UIManager::Instance();
  auto* live = WeaponRewardPopupContoller::Instance();
  if (!ui || !live || ui->uiGroupController.ActiveGroup() != Group::WeaponRewardPanel) {
    return false;
  }
  if (popup != live) {
    popup = live;
    rewardDecided = false;
    readingFrames = 0;
  }
  if (!HasRead()) return true;
  // With no layout shown the card is null, and the call falls through to the skip button.
  WeaponShowcase* card = IsShownLayout(*live) ? CardToTake(*live) : nullptr;
  if (card && card->IsOfferOpen()) return true;
  if (card && card->IsOwned()) {
    Press(card->Owner(), content::hud::kGotItName);
    return true;
  }
  // Decided once per popup, with the coin thrown only when money is short. With 150 money a cost
  // of 150 is bought; with 100, heads presses the advertisement button and tails presses nothing.
  // If the card is still not owned on a later call, the skip button is pressed.
  if (card && !rewardDecided) {
    rewardDecided = true;
    if (GameDataX::PlayerData::Money() >= card->weapon->Cost()) {
      Press(card->Owner(), content::hud::kBuyWithMoneyName);
    } else if (ChoiceCoin()) {
      Press(card->Owner(), content::hud::kGetByAdvertisementName);
    }
    return true;
  }
  Press(live->Owner(), content::hud::kSkipButtonName);
  return true;
}

bool AutoplayWeapons::VisitShop() {
  auto* shop = WeaponCanvas::Instance();
  const auto* home = bp::FindFirst<content::scenes::HomeScreen>();
  const auto* ui = UIManager::Instance();
  // The IsShown test keeps a visit going while the shop is open, even if HomeScreen is then not
  // the active group.
  const bool atMenu = shop && home && ui && !home->Played() && TournamentController::Round == 0 &&
                      (shop->IsShown() || ui->uiGroupController.ActiveGroup() == Group::HomeScreen);
  if (!atMenu) return false;
  if (menu != shop) {
    menu = shop;
    shopDecided = shopping = equipped = false;
    readingFrames = 0;
  }
  if (!shopDecided) {
    shopDecided = true;
    shopping = ChoiceCoin();
  }
  if (!shopping) return false;
  if (!HasRead()) return true;
  // Each step waits its own 40 calls. If the shop shows at once, it opens on call 41, the weapon
  // is equipped on call 82 and the back button is pressed on call 123.
  readingFrames = 0;
  if (!shop->IsShown()) {
    shop->Show();
    return true;
  }
  if (!equipped) {
    equipped = true;
    EquipTheNewest(*shop);
    return true;
  }
  Press(shop->Owner(), content::hud::kShopBackName);
  // Ends the visit for this menu: shopDecided stays true, so no second coin is thrown.
  shopping = false;
  return false;
}

void AutoplayWeapons::EquipTheNewest(const WeaponCanvas& shop) {
  // The newest weapon owned is the highest unlocked slot.
  for (int i = static_cast<int>(shop.weapons.size()) - 1; i >= 0; --i) {
    auto* slot = shop.weapons[static_cast<std::size_t>(i)].Get();
    if (slot && GameDataX::WeaponProgress::IsWeaponUnlocked(i)) {
      slot->GetComponent<bp::ui::Button>()->onClick.Invoke();
      return;
    }
  }
}

}  // namespace autoplay
