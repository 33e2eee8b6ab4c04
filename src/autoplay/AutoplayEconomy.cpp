/*
 * Spends the bot's money and claims outfits, outside the rounds. Answer tries the level-end popup
 * first and the menu's screens second, and true from either keeps the bot from pressing play. The
 * steps share one reading count, which is set back to zero after an action so that the bot pauses
 * before the next. Which screens to visit is drawn once for each menu, and a visit ends by
 * clearing its flag.
 */
#include "autoplay/AutoplayEconomy.h"

#include "autoplay/AutoplayOffers.h"

#include <optional>

#include "content/hud/ClothRewardPanel.h"
#include "content/scenes/HomeScreen.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "progress/GameDataX.h"
#include "progress/Weapon.h"
#include "tournament/ClothRewardController.h"
#include "tournament/OutfitCanvas.h"
#include "tournament/PartyHouseCanvas.h"
#include "tournament/PropUpgradeButton.h"
#include "tournament/TournamentController.h"
#include "tournament/UpgradableProp.h"

namespace autoplay {

namespace {

using Group = UIGroupController::Group;

bool Shown(const bp::Ref<bp::GameObject>& object) {
  const auto* live = object.Get();
  return live && live->ActiveInHierarchy();
}

Group ActiveGroup() {
  const auto* ui = UIManager::Instance();
  return ui ? ui->uiGroupController.ActiveGroup() : Group::None;
}

// What the house may have of the money: a player saving for the next weapon keeps its price.
int SpendableOnTheHouse() {
  // Only the first locked weapon of the two is saved for. With 500 in money and a locked weapon at
  // 300, the house may have 200; with 200 in money the result is -100, which pays for nothing. If
  // both are unlocked, all the money may go.
  int saved = 0;
  for (const Weapon* weapon : GameDataX::WeaponProgress::NextTwoWeaponsToUnlock()) {
    if (!GameDataX::WeaponProgress::IsWeaponUnlocked(*weapon)) {
      saved = weapon->Cost();
      break;
    }
  }
  return GameDataX::PlayerData::Money() - saved;
}

// The cheapest upgrade the money pays for now, or null.
PropUpgradeButton* CheapestAffordable() {
  PropUpgradeButton* cheapest = nullptr;
  const int spendable = SpendableOnTheHouse();
  for (PropUpgradeButton* button : bp::FindAll<PropUpgradeButton>()) {
    if (UpgradableProp::IsMaxedOut(button->type) || button->UpgradeCost() > spendable) {
      continue;
    }
    // The strict comparison keeps the first button found when two cost the same.
    if (!cheapest || button->UpgradeCost() < cheapest->UpgradeCost()) cheapest = button;
  }
  return cheapest;
}

}  // namespace

bool AutoplayEconomy::Answer() {
  return AnswerOutfitPopup() || VisitMenuScreens();
}

// Each call counts a frame, so a path may ask only once per frame. It turns true on the 46th call
// and stays true until the caller sets readingFrames back to zero.
bool AutoplayEconomy::HasRead() {
  return ++readingFrames > kReadingFrames;
}

bool AutoplayEconomy::AnswerOutfitPopup() {
  auto* live = ClothRewardController::Instance();
  if (!live || ActiveGroup() != Group::ClothingRewardPanel) return false;
  if (popup != live) {
    popup = live;
    claimDecided = false;
    readingFrames = 0;
  }
  // Filling, or already moving on by itself.
  if (!Shown(live->skipBtn)) return true;
  if (!HasRead()) return true;
  if (!claimDecided && Shown(live->claimOBJ)) {
    claimDecided = true;
    // The coin is thrown once per popup. After a successful press the bot waits another full
    // reading time; a lost coin or a failed press falls through to the skip button in the same
    // frame.
    if (ChoiceCoin() && Press(live->claimOBJ.Get())) {
      readingFrames = 0;
      return true;
    }
  }
  // Claimed (the popup moves on by itself), declined, or the advertisement paid nothing.
  if (Shown(live->claimOBJ)) Press(live->skipBtn.Get());
  return true;
}

bool AutoplayEconomy::VisitMenuScreens() {
  auto* home = bp::FindFirst<content::scenes::HomeScreen>(true);
  if (!home || home->Played() || TournamentController::Round != 0) return false;
  if (menu != home) {
    menu = home;
    // Between tournaments: the run's first menu goes straight to play.
    const bool between = menusSeen++ > 0;
    visitOutfits = between && ChoiceCoin();
    visitHouse = between && ChoiceCoin();
    outfitsSeen = readingFrames = 0;
  }
  // Outfits come before the house: the house gets its turn once visitOutfits is cleared, or if no
  // outfit screen is found.
  if (visitOutfits) {
    if (auto* screen = bp::FindFirst<OutfitCanvas>(true)) return BrowseOutfits(*screen);
  }
  if (visitHouse) {
    if (auto* house = bp::FindFirst<PartyHouseCanvas>(true)) return ShopInPartyHouse(*house);
  }
  return false;
}

// False means another screen is in front, so the bot is not busy here and the reading count does
// not advance. True covers both the wait and the frame that opens the screen.
template <typename Screen>
std::optional<bool> AutoplayEconomy::Opening(Screen& screen) {
  if (screen.IsShown()) return std::nullopt;
  // Only from the menu itself, not over another screen.
  if (ActiveGroup() != Group::HomeScreen) return false;
  if (HasRead()) {
    screen.Show(true);
    readingFrames = 0;
  }
  return true;
}

bool AutoplayEconomy::BrowseOutfits(OutfitCanvas& screen) {
  if (const auto busy = Opening(screen)) return *busy;
  if (!HasRead()) return true;
  readingFrames = 0;
  const Outfit* shown = screen.CurrentOutfit();
  if (shown && !GameDataX::OutfitProgress::IsOutfitClaimed(*shown) && ChoiceCoin()) {
    screen.OnClikGetWithRV();
    return true;
  }
  // Counts the outfits passed over, not the claims, so after a claim attempt the same outfit is
  // looked at again. With three outfits it cycles twice and closes on the third; an empty list
  // closes at once.
  if (++outfitsSeen < static_cast<int>(screen.Outfits().size())) {
    screen.CycleThroughOutfits(true);
    return true;
  }
  screen.Show(false);
  visitOutfits = false;
  return true;
}

bool AutoplayEconomy::ShopInPartyHouse(PartyHouseCanvas& house) {
  if (const auto busy = Opening(house)) return *busy;
  // The upgrade check stands first so that frames spent upgrading do not count as reading. The
  // money is looked at afresh before each purchase.
  if (PropUpgradeButton::IsUpgrading() || !HasRead()) return true;
  readingFrames = 0;
  if (PropUpgradeButton* upgrade = CheapestAffordable()) {
    upgrade->RefreshAppearance();
    upgrade->Upgrade();
    return true;
  }
  house.Show(false);
  visitHouse = false;
  return true;
}

}  // namespace autoplay
