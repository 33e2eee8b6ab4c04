/*
 * Runs one weapon card from being filled to being owned, by payment or by a rewarded
 * advertisement. Both click handlers refuse an empty card, an owned one and one whose offer is
 * open, then meet in Take, which changes the player's progress, and ShowOwned, which changes the
 * card. The flag Take stores also decides how WeaponRewardPopupContoller::AddWeapon arranges its
 * two cards.
 */
#include "tournament/WeaponShowcase.h"

#include <string>

#include "core/DependencyHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/Weapon.h"
#include "services/EventsAndAnalytics.h"
#include "tournament/TournamentController.h"
#include "tournament/TournamentValues.h"

namespace {

void SetShown(const bp::Ref<bp::GameObject>& object, bool shown) {
  if (auto* live = object.Get()) live->SetActive(shown);
}

bool Showing(const bp::Ref<bp::GameObject>& object) {
  const auto* live = object.Get();
  return live && live->ActiveSelf();
}

EventsAndAnalytics* Analytics() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->EventsAndAnalytics() : nullptr;
}

using WeaponEvent = void (EventsAndAnalytics::*)(const EventsAndAnalytics::RoundValues&,
                                                 const std::string&, int, int);

// The member pointer picks the event while the arguments stay the same for each. Without a holder
// or its analytics, nothing is sent and the purchase goes on.
void Report(WeaponEvent event, const Weapon& weapon) {
  auto* analytics = Analytics();
  if (!analytics) return;
  (analytics->*event)(tournament_values::RoundStart(TournamentController::TournamentFacts()),
                      weapon.Name(), weapon.Cost(), weapon.Index());
}

}  // namespace

void WeaponShowcase::Set(const Weapon& shown) {
  isSet = true;
  weapon = &shown;
  if (auto* name = weaponName.Get()) name->SetText(shown.Name());
  if (auto* price = priceText.Get()) price->SetText(std::to_string(shown.Cost()));
  if (auto* section = iconSection.Get(); section && drawPicture) drawPicture(*section, shown);
}

// The confirm button's active state is the only record of ownership, so it has to start inactive:
// a card built with it showing could not be acquired.
bool WeaponShowcase::IsOwned() const {
  return Showing(equippedBtn);
}

void WeaponShowcase::OnClickGetWithMoney() {
  // A second tap on a card already paid, or one whose advertisement is playing.
  if (!weapon || IsOwned() || offer.IsOpen()) return;
  const int cost = weapon->Cost();
  // An exact match is enough: 500 coins buy a weapon costing 500 and leave 0, while 499 only bring
  // up the mark.
  if (GameDataX::PlayerData::Money() < cost) {
    ShowNotEnoughFunds();
    return;
  }
  GameDataX::PlayerData::AddMoney(-cost);
  Take(false);
  Report(&EventsAndAnalytics::LogWeaponBoughtEvent, *weapon);
  ShowOwned();
}

void WeaponShowcase::OnClickGetRewarded() {
  if (!weapon || IsOwned() || offer.IsOpen()) return;
  // Sent before the offer opens, so it counts taps, not rewards earned.
  Report(&EventsAndAnalytics::LogClickedGetRewardedWeaponEvent, *weapon);
  offer.Show({.placement = kPlacement,
              .wait500ms = true,
              .logPrefix = "[WEAPONREWARD]",
              .onReward = WhileAlive(*this,
                                     [self = bp::Ref<WeaponShowcase>(this)] {
                                       // The lambda uses self without a check and relies on
                                       // WhileAlive to hold it back once the card is gone.
                                       self->Take(true);
                                       self->ShowOwned();
                                     }),
              .onEnd = {}});
}

void WeaponShowcase::Take(bool placeNextHigherToRewarded) {
  GameDataX::PlayerData::SetCurrentWeapon(*weapon);
  GameDataX::WeaponProgress::UnlockWeapon(*weapon);
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  // True after an advertisement and false after a payment, so a later purchase overrides what an
  // earlier reward asked for.
  GameDataX::WeaponProgress::SetPlaceNextHigherToRewarded(placeNextHigherToRewarded);
  bp::Log::Info("[WeaponShowcase] {} taken", weapon->Name());
}

void WeaponShowcase::ShowNotEnoughFunds() {
  SetShown(notEnoughtFunds, true);
  SetShown(bucksIcon, false);
}

void WeaponShowcase::UnshowNotEnoughFunds() {
  SetShown(notEnoughtFunds, false);
  SetShown(bucksIcon, true);
}

void WeaponShowcase::ShowOwned() {
  SetShown(getWithMoney, false);
  SetShown(getWithRewarded, false);
  SetShown(equippedBtn, true);
  SetShown(tick, true);
  SetShown(equippedBG, true);
  auto* partner = other.Get();
  // The card owned second relabels the one owned first. If the left is taken first, its partner is
  // not owned yet and nothing changes; taking the right one then puts the text on the left.
  if (!partner || !partner->IsOwned()) return;
  if (auto* text = partner->headline.Get()) text->SetText("<b>BOUGHT</b>");
}
