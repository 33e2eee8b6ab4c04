/*
 * Shows the level's money bonus and runs the advertisement that multiplies it. GetX3 opens the
 * offer, and its end leads to OnAfter3XWatched only when it paid. That step marks the offer as
 * taken, starts the money animation and then tells the listeners.
 */
#include "tournament/CurrencyMultiplier.h"

#include <fmt/format.h>

#include "core/DependencyHolder.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/EventsAndAnalytics.h"
#include "tournament/TournamentController.h"
#include "tournament/TournamentValues.h"

void CurrencyMultiplier::OnEnable() {
  UpdateBonus();
}

void CurrencyMultiplier::UpdateBonus() {
  if (auto* text = bonusTxt.Get()) {
    text->SetText(fmt::format("+{}", TournamentController::LevelMoneyBonus()));
  }
}

void CurrencyMultiplier::GetX3() {
  // An unpaid advertisement leaves taken_ false, so the button can be tried again; only a payment
  // closes it for good.
  if (taken_ || offer.IsOpen()) return;
  auto* holder = DependencyHolder::Instance();
  if (auto* analytics = holder ? holder->EventsAndAnalytics() : nullptr) {
    analytics->LogClickedX3Multiplier(
        tournament_values::LevelEndOffer(TournamentController::TournamentFacts()));
  }
  offer.Show({.placement = kPlacement,
              .wait500ms = true,
              .logPrefix = "[X3MULTIPLIER]",
              .onReward = {},
              .onEnd = WhileAlive(*this, [this](bool paid) {
                if (paid) OnAfter3XWatched();
              })});
}

void CurrencyMultiplier::OnAfter3XWatched() {
  // Set before the event fires, so a listener that asks IsTaken() already gets true.
  taken_ = true;
  if (auto* tap = button.Get()) tap->SetInteractable(false);
  if (auto* mark = takenMark.Get()) mark->SetActive(true);
  if (auto* ui = UIManager::Instance()) ui->PlayMoneyAnimation(true);
  after3XWatched.Invoke();
}
