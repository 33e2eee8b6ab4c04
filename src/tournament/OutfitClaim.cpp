/*
 * Reports the tap on a claim button, asks for the rewarded advertisement, and on its reward marks
 * the outfit claimed and makes it the current one. The outfit is looked up again in the catalogue
 * when the reward comes.
 */
#include "tournament/OutfitClaim.h"

#include "core/DependencyHolder.h"
#include "progress/GameDataX.h"
#include "progress/Outfit.h"
#include "progress/OutfitContainer.h"
#include "services/EventsAndAnalytics.h"
#include "tournament/TournamentController.h"
#include "tournament/TournamentValues.h"

void ClaimOutfit(const Outfit& outfit) {
  GameDataX::OutfitProgress::SetOutfitClaimed(outfit);
  GameDataX::PlayerData::SetCurrentOutfit(outfit);
}

bool ClaimOutfitWithRV(RewardedOffer& offer, const Outfit& outfit, bool inMenu,
                       std::function<void()> onClaimed) {
  // Checked before the analytics call, so a second tap during an open offer is not reported as
  // another click.
  if (offer.IsOpen()) return false;
  auto* holder = DependencyHolder::Instance();
  if (auto* analytics = holder ? holder->EventsAndAnalytics() : nullptr) {
    analytics->LogClickedUnlockOutfitWithRV(
        tournament_values::RoundStart(TournamentController::TournamentFacts()), outfit.Name(),
        outfit.Index(), inMenu);
  }
  // By index: the catalogue outlives the scene that asked, the outfit pointer with it.
  const int index = outfit.Index();
  return offer.Show({.placement = "GetOutfit",
                     .wait500ms = true,
                     .logPrefix = "[OUTFIT]",
                     .onReward =
                         [index, onClaimed = std::move(onClaimed)] {
                           const auto* catalogue = OutfitContainer::Instance();
                           const Outfit* claimed =
                               catalogue ? catalogue->GetItemOfIndex(index) : nullptr;
                           // No catalogue, or no outfit at that index, means nothing is claimed
                           // and onClaimed does not run.
                           if (!claimed) return;
                           // Claims before the callback, because the outfit screen's callback
                           // reads the claimed state to redraw itself.
                           ClaimOutfit(*claimed);
                           if (onClaimed) onClaimed();
                         },
                     .onEnd = {}});
}
