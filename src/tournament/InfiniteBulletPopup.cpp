/*
 * Puts the infinite ammunition offer to the player and passes one of two answers to the tournament
 * controller: skip when the countdown ends, continue when the button is tapped in time. The timer
 * component on the same object holds the only record of whether the offer is still open.
 */
#include "tournament/InfiniteBulletPopup.h"

#include "core/DependencyHolder.h"
#include "core/Provided.h"
#include "platform/engine/Log.h"
#include "tournament/TournamentController.h"
#include "tournament/UITimer.h"

namespace {
TournamentController* Controller() {
  auto* holder = DependencyHolder::Instance();
  return holder ? holder->TournamentController() : nullptr;
}
}  // namespace

void InfiniteBulletPopup::OnCreate() {
  ComponentSingleton::OnCreate();
  Core::Provided<InfiniteAmmoCountdown>::BySingleton<InfiniteBulletPopup>();
  timer = GetComponent<UITimer>();
}

void InfiniteBulletPopup::StartCountdown() {
  auto* countdown = timer.Get();
  if (!countdown) {
    bp::Log::Error("[InfiniteBulletPopup] no timer beside the popup; the offer is declined");
    if (auto* controller = Controller()) controller->OnSkipInfiniteAmmoEndgame();
    return;
  }
  // The callback captures nothing and looks the controller up when it fires, so no pointer has to
  // stay valid during the countdown.
  countdown->StartTheCountdown(kCountdownSeconds, [] {
    if (auto* controller = Controller()) controller->OnSkipInfiniteAmmoEndgame();
  });
}

void InfiniteBulletPopup::OnClickGetBullet() {
  // Only while the offer stands: a tap after the countdown ran out changes nothing.
  auto* countdown = timer.Get();
  if (!countdown || !countdown->IsCounting()) return;
  countdown->StopTheCountdown();
  if (auto* controller = Controller()) controller->OnContinueWithInfiniteAmmo();
}
