/*
 * Runs the rewarded offers shown while the bottle waits. OnStart decides whether the round has
 * offers: without them it hides the buttons and shows the spin hint, otherwise it marks boosts
 * already held, picks the trial weapon and starts two routines that finish the screen. A click
 * logs its event and goes through Offer, whose reward callback runs one of the Give methods to
 * hand over the boost and mark its button. A marked button or an open offer blocks further clicks.
 * The static live reference lets the spinner ask about an open offer without knowing the canvas
 * object.
 */
#include "tournament/BottleSpinCanvas.h"

#include "characters/MainPlayer.h"
#include "characters/PowerUpContainer.h"
#include "core/DependencyHolder.h"
#include "core/LevelKinds.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "progress/Weapon.h"
#include "services/EventsAndAnalytics.h"
#include "tournament/PreRoundRVButton.h"
#include "tournament/ProgressManager.h"
#include "tournament/TournamentController.h"
#include "tournament/TournamentValues.h"

using MainGame::Management::MinigameType;

namespace {

void SetShown(const bp::Ref<PreRoundRVButton>& button, bool shown) {
  if (auto* live = button.Get()) live->Owner().SetActive(shown);
}

void Select(const bp::Ref<PreRoundRVButton>& button) {
  if (auto* live = button.Get()) live->SetSelected();
}

// An absent button counts as not taken.
bool Taken(const bp::Ref<PreRoundRVButton>& button) {
  const auto* live = button.Get();
  return live && live->IsSelected();
}

EventsAndAnalytics* AnalyticsSink() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->EventsAndAnalytics() : nullptr;
}

MainPlayer* Player() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->MainPlayer() : nullptr;
}

// The pointer to member lets one function read either power-up. The fallback is used when there is
// no container, so a paid offer still grants its boost.
PowerUp ContainerPowerUp(PowerUp PowerUpContainer::*which, PowerUp fallback) {
  const auto* container = PowerUpContainer::Instance();
  return container ? container->*which : fallback;
}

}  // namespace

void BottleSpinCanvas::OnCreate() {
  live = this;
}

void BottleSpinCanvas::OnDestroy() {
  // Clears the reference only if it still points here: another canvas may have registered before
  // this one is destroyed, and its registration must stand.
  if (live.Get() == this) live.Reset();
}

bool BottleSpinCanvas::IsOfferOpen() {
  const auto* canvas = live.Get();
  return canvas && canvas->offer.IsOpen();
}

bool BottleSpinCanvas::OffersThisRound() {
  const MinigameType level = TournamentController::CurrentMinigame();
  return TournamentController::Round != 0 &&
         GameDataX::Statistics::RoundsPlayed() >= kRoundsBeforeOffers && IsRifleLevel(level);
}

void BottleSpinCanvas::OnStart() {
  if (!OffersThisRound()) {
    for (const auto* button : {&weaponButton, &bulletButton, &shieldButton})
      SetShown(*button, false);
    if (auto* hint = touchToSpinText.Get()) hint->SetActive(true);
    return;
  }
  MarkHeldBoosts();
  if (auto* hint = touchToSpinText.Get()) hint->SetActive(false);
  StartRoutine(ShowHintLater());
  const auto* progress = ProgressManager::Instance();
  // Assigned before ShowWeaponNextFrame is started, because that routine falls back on it.
  Weapon = progress ? progress->GetRewardedWeaponPreRound() : nullptr;
  StartRoutine(ShowWeaponNextFrame());
}

void BottleSpinCanvas::MarkHeldBoosts() {
  if (MainPlayer::HasTemporaryWeapon()) Select(weaponButton);
  if (MainPlayer::HasShield()) Select(shieldButton);
  if (MainPlayer::HasInfiniteBullet()) Select(bulletButton);
}

bp::Routine BottleSpinCanvas::ShowHintLater() {
  co_await bp::WaitRealSeconds(kHintDelay);
  if (auto* hint = touchToSpinText.Get()) hint->SetActive(true);
}

bp::Routine BottleSpinCanvas::ShowWeaponNextFrame() {
  co_await bp::NextFrame();
  // A weapon already held wins over the new trial weapon, so that the button marked as taken shows
  // what the player has.
  const ::Weapon* shown = MainPlayer::HasTemporaryWeapon() ? MainPlayer::TemporaryWeapon : Weapon;
  if (shown) {
    if (auto* icon = weaponIcon.Get()) icon->SetText(shown->Name());
    if (auto* picture = weaponPicture.Get(); picture && drawPicture) drawPicture(*picture, *shown);
    co_return;
  }
  // With no weapon to show, its button goes and the other two are set to a local scale of 1.
  SetShown(weaponButton, false);
  for (const auto* button : {&bulletButton, &shieldButton}) {
    if (auto* live = button->Get()) live->GetTransform().SetLocalScale(bp::Vec3(1.0f));
  }
}

void BottleSpinCanvas::Offer(const char* placement, void (BottleSpinCanvas::*reward)()) {
  // The callback keeps a reference instead of a plain pointer, so a reward that arrives after the
  // canvas is gone is dropped rather than run on a dead object.
  bp::Ref<BottleSpinCanvas> self = this;
  offer.Show({.placement = placement,
              .wait500ms = true,
              .logPrefix = "[PREROUND]",
              .onReward =
                  [self, reward] {
                    if (auto* canvas = self.Get()) (canvas->*reward)();
                  },
              .onEnd = {}});
}

void BottleSpinCanvas::OnClickWeaponButton() {
  if (offer.IsOpen() || Taken(weaponButton)) return;
  // Read later by ChooseTarget, which then lands the bottle on the main player, so that he shoots
  // this round and can use the weapon.
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  if (auto* analytics = AnalyticsSink()) {
    analytics->LogClickedTryWeaponEvent(
        tournament_values::RoundStart(TournamentController::TournamentFacts()),
        Weapon ? Weapon->Name() : "None");
  }
  Offer("TryWeapon", &BottleSpinCanvas::GiveTrialWeapon);
}

void BottleSpinCanvas::GiveTrialWeapon() {
  if (!Weapon) return;
  if (auto* player = Player()) player->SetTemporaryWeapon(Weapon);
  GameDataX::WeaponProgress::OnWeaponTried(*Weapon);
  Select(weaponButton);
}

void BottleSpinCanvas::OnClickInfAmmoButton() {
  if (offer.IsOpen() || Taken(bulletButton)) return;
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  if (auto* analytics = AnalyticsSink()) {
    analytics->LogClickedGetInfiniteAmmoEvent(
        tournament_values::RoundStart(TournamentController::TournamentFacts()));
  }
  Offer("InfAmmo", &BottleSpinCanvas::GiveInfiniteAmmo);
}

void BottleSpinCanvas::GiveInfiniteAmmo() {
  // The fallback belongs to the Hitting state, in line with the spin override stored by the click.
  MainPlayer::AddPowerUp(
      ContainerPowerUp(&PowerUpContainer::infAmmoPowerUp,
                       PowerUp{BasePlayer::State::Hitting, PowerUp::Effect::InfiniteAmmo}));
  Select(bulletButton);
}

// Unlike the other two clicks, this one leaves the spin override alone: the fallback shield
// belongs to the Running state, and making the main player the shooter would work against it.
void BottleSpinCanvas::OnClickShieldButton() {
  if (offer.IsOpen() || Taken(shieldButton)) return;
  if (auto* analytics = AnalyticsSink()) {
    analytics->LogClickedGetShieldEvent(
        tournament_values::RoundStart(TournamentController::TournamentFacts()));
  }
  Offer("GetShield", &BottleSpinCanvas::GiveShield);
}

void BottleSpinCanvas::GiveShield() {
  MainPlayer::AddPowerUp(
      ContainerPowerUp(&PowerUpContainer::shieldPowerUp,
                       PowerUp{BasePlayer::State::Running, PowerUp::Effect::Shield}));
  Select(shieldButton);
}
