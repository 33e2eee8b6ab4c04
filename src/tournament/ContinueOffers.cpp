/*
 * After a delay, shows the panel that fits how often the player was revived, then turns the answer
 * into one call on the round cycle. Both buttons go through OfferAfterDeath, which stores the
 * cycle method to run on payment and opens the shared rewarded offer. OnOfferEnd then runs that
 * stored method or reports the failure.
 */
#include "tournament/ContinueOffers.h"

#include "core/DependencyHolder.h"
#include "gameui/UIManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "tournament/RewardedOffer.h"
#include "tournament/RoundCycle.h"

using Group = UIGroupController::Group;

void ContinueOffers::Connect(const DependencyHolder& holder) {
  ui_ = holder.UIManager();
}

void ContinueOffers::Open() {
  host_.StartRoutine(ShowThePanel());
}

bp::Routine ContinueOffers::ShowThePanel() {
  co_await bp::WaitRealSeconds(kContinueOfferDelay);
  // Resolved only after the wait, since the UI may have gone in the meantime.
  auto* ui = ui_.Get();
  const Group panel =
      cycle_.Facts().reviveCount <= 0 ? Group::ContinuePanel : Group::SkipLevelPanel;
  if (!ui || !ui->uiGroupController.uiGroups.contains(panel)) {
    // No panel in this scene to ask with: the offer counts as declined.
    cycle_.OnFail();
    co_return;
  }
  ui->ActivateGroup(panel);
  if (panel == Group::ContinuePanel) {
    ui->ActivateContinuePanelDieButtonAfterSeconds(kGiveUpButtonDelay);
  } else {
    ui->ActivateSkipLevelDieButtonAfterSeconds(kGiveUpButtonDelay);
  }
}

void ContinueOffers::OfferAfterDeath(const char* placement, const char* logPrefix,
                                     void (RoundCycle::*onPaid)()) {
  // A second tap while the advertisement is open must stop here, or it would replace the onPaid_
  // that the first tap is waiting on.
  if (offer_.IsOpen() || cycle_.IsFinallyLost()) return;
  if (auto* ui = ui_.Get()) ui->ActivateGroup(Group::Running);
  // The reward comes while the advertisement is still up: the reload or the podium it
  // starts waits for the advertisement to close.
  onPaid_ = onPaid;
  offer_.Show({.placement = placement,
               .wait500ms = true,
               .logPrefix = logPrefix,
               .onReward = {},
               .onEnd = WhileAlive(host_, [this](bool paid) { OnOfferEnd(paid); })});
}

void ContinueOffers::OnClickedContinue() {
  OfferAfterDeath("Revive", "[CONTINUEPANEL]", &RoundCycle::OnFailPrevented);
  bp::Log::Info("[CONTINUEPANEL] 4 ");
}

void ContinueOffers::OnClickSkipLevel() {
  OfferAfterDeath("Skip_Level", "[SKIPLEVEL]", &RoundCycle::OnTournamentWon);
}

void ContinueOffers::OnOfferEnd(bool paid) {
  // onPaid_ is set by then, because OfferAfterDeath assigns it before it shows the offer.
  if (paid) {
    (cycle_.*onPaid_)();
    return;
  }
  bp::Log::Info("[CONTINUEPANEL] 3.1 ");
  cycle_.OnFail();
}
