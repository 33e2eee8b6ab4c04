/*
 * Runs the infinite-ammunition offer from the last bullet to its outcome. The landed bullet starts
 * a routine that either ends the round, as after an earlier decline, or opens the popup and
 * freezes the runners. The popup's answer then comes back through OnContinueWithInfiniteAmmo or
 * OnSkipInfiniteAmmoEndgame. An advertisement that pays leaves the round open, while the other
 * answers meet in OnAmmoRanOut, which settles win or loss. The state of the round lives in the
 * shared cycle, so the entry points check IsGameContinuing there before acting.
 */
#include "tournament/AmmoOffer.h"

#include "characters/AIPlayer.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/MainPlayer.h"
#include "core/DependencyHolder.h"
#include "core/EventBroker.h"
#include "core/Provided.h"
#include "gameui/InfiniteAmmoCountdown.h"
#include "gameui/UIManager.h"
#include "mechanics/ShotEvents.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progress/RemoteConfig.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/RewardedOffer.h"
#include "tournament/RoundAnalytics.h"
#include "tournament/RoundCycle.h"

using Group = UIGroupController::Group;

namespace {

// The runners of the round: every active player but the main player.
std::vector<AIPlayer*> AIRunners(const std::vector<BasePlayer*>& active) {
  std::vector<AIPlayer*> runners;
  for (BasePlayer* player : active) {
    // The cast gives null for any player that is not an AI, so the list holds no null pointers.
    // The players are borrowed, not owned.
    if (auto* ai = dynamic_cast<AIPlayer*>(player)) runners.push_back(ai);
  }
  return runners;
}

}  // namespace

void AmmoOffer::Connect(const DependencyHolder& holder) {
  gameManager_ = holder.GameManager();
  mainPlayer_ = holder.MainPlayer();
  playerHolder_ = holder.PlayerHolder();
  ui_ = holder.UIManager();
  lastBulletLanded_ = Core::Events::EventBroker::Subscribe<MainGame::Shots::LastBulletLanded>(
      [this](const MainGame::Shots::LastBulletLanded&) {
        // A bullet can land after the round is decided or while the owner is being torn down;
        // neither may start the offer.
        if (cycle_.IsGameContinuing && !host_.Owner().IsBeingDestroyed()) ShowAmmoRanOut();
      });
}

void AmmoOffer::Disconnect() {
  lastBulletLanded_.Dispose();
}

void AmmoOffer::ShowAmmoRanOut() {
  // The flag is set before the routine starts, so a repeated call cannot start a second one and
  // freeze the runners twice.
  if (cycle_.isAmmoRanOutShown) return;
  cycle_.isAmmoRanOutShown = true;
  ammoRanOut_ = host_.StartRoutine(AmmoRanOutRoutine());
}

bp::Routine AmmoOffer::AmmoRanOutRoutine() {
  if (auto* player = mainPlayer_.Get()) player->SetCharacterVisible(true);
  Core::ActivateRoundCamera(Core::CameraView::ShootingUnfocused);
  co_await bp::NextFrame();
  const auto* roster = playerHolder_.Get();
  // With every AI dead there is nobody left to shoot, so no offer is made and this routine does
  // not end the round itself.
  if (roster && roster->AreAllAIsDead()) co_return;
  // Both conditions are needed: a decline made earlier and the remote mode 1. In any other mode an
  // earlier decline does not prevent a new offer.
  if (cycle_.Facts().skippedInfAmmoEndGame && RemoteConfig::infAmmoInRound == 1) {
    OnAmmoRanOut(RoundCycle::kRoundEndDelay);
    co_return;
  }
  auto* ui = ui_.Get();
  if (!ui || !Core::Provided<InfiniteAmmoCountdown>::Get()) {
    // No popup in this scene to ask with: the offer counts as declined.
    OnSkipInfiniteAmmoEndgame();
    co_return;
  }
  ui->ActivateGroup(Group::NoAmmo);
  FreezeAIRunners();
}

void AmmoOffer::OnAmmoRanOut(float delay) {
  if (!cycle_.IsGameContinuing) return;
  // Time scale and physics step are set back first, so that the end of the round runs at normal
  // speed whatever was in force before.
  bp::Time::SetScale(1.0f);
  bp::Time::SetFixedStep(bp::Time::kDefaultFixedStep);
  if (auto* ui = ui_.Get()) ui->ActivateGroup(Group::Shooting);
  if (auto* game = gameManager_.Get()) game->TriggerAmmoRanOutEvent();
  // One killed AI is enough to win: a count of 1 goes to OnShootingWon, a count of 0 to
  // OnShootingLost.
  if (cycle_.diedAICount <= 0) {
    cycle_.OnShootingLost(true);
  } else {
    cycle_.OnShootingWon();
  }
  cycle_.EndTheRound(delay);
}

void AmmoOffer::FreezeAIRunners() {
  for (AIPlayer* ai : AIRunners(cycle_.ActivePlayers())) {
    if (auto* walker = ai->navigator.Get()) walker->movementSpeed = 0.0f;
    // Slowed, not stopped, because a speed of zero could not be multiplied back: 1.0 becomes 0.1
    // here and 1.0 again on release. A second freeze without a release would leave 0.01.
    if (auto* body = ai->animator.Get()) body->SetSpeed(body->Speed() / kFrozenAnimationDivisor);
  }
  runnersFrozen_ = true;
}

void AmmoOffer::ReleaseAIRunners() {
  // Only what was frozen is released: a second release would speed the runners up.
  if (!runnersFrozen_) return;
  runnersFrozen_ = false;
  for (AIPlayer* ai : AIRunners(cycle_.ActivePlayers())) {
    // The walking speed was overwritten with zero, so it has to be worked out anew, unlike the
    // animation speed, which is scaled back.
    ai->RefreshMovementSpeed();
    if (auto* body = ai->animator.Get()) body->SetSpeed(body->Speed() * kFrozenAnimationDivisor);
  }
  bp::Time::SetFixedStep(bp::Time::kDefaultFixedStep);
}

void AmmoOffer::OnContinueWithInfiniteAmmo() {
  // An offer already open or a finished round makes the click do nothing, so a double click
  // neither counts twice nor opens two advertisements.
  if (offer_.IsOpen() || !cycle_.IsGameContinuing) return;
  analytics_.SendOfferClick(&EventsAndAnalytics::LogClickedEndGameGetInfiniteAmmoEvent);
  // The reward and the end are separate callbacks: onReward hands out the ammunition, onEnd
  // decides whether the round goes on. Both capture this and run later, so they are tied to host_,
  // which owns this object.
  offer_.Show({.placement = "InfAmmoEndGame",
               .wait500ms = false,
               .logPrefix = "[INFAMMOENDGAME]",
               .onReward = WhileAlive(host_, [this] { GrantInfiniteAmmo(); }),
               .onEnd = WhileAlive(host_, [this](bool paid) { OnOfferEnd(paid); })});
  if (!RewardedOffer::GrantsAtOnce()) bp::Log::Info("[INFAMMOENDGAME] 5");
  bp::Log::Info("[INFAMMOENDGAME] 6");
}

void AmmoOffer::GrantInfiniteAmmo() {
  if (auto* player = mainPlayer_.Get()) player->AddInfiniteAmmo();
  if (auto* ui = ui_.Get()) ui->ActivateGroup(Group::Shooting);
  Core::ActivateRoundCamera(Core::CameraView::ShootingFPS);
  host_.StartRoutine(HideTheShooterForFirstPerson());
}

bp::Routine AmmoOffer::HideTheShooterForFirstPerson() {
  // Counted in real seconds, so a changed time scale does not stretch the delay. The player is
  // looked up again after the wait, as it may be gone by then.
  co_await bp::WaitRealSeconds(kInfiniteAmmoViewDelay);
  if (auto* player = mainPlayer_.Get()) player->SetCharacterVisible(false);
}

// The runners are released whether or not the advertisement paid. Unpaid, the decline is recorded
// and the round ends with no delay; paid, the round stays open and its finish check starts again.
void AmmoOffer::OnOfferEnd(bool paid) {
  ReleaseAIRunners();
  if (!paid) {
    bp::Log::Info("[INFAMMOENDGAME] 4.1 ");
    cycle_.DeclineInfiniteAmmo();
    OnAmmoRanOut(0.0f);
    return;
  }
  cycle_.RestartTheFinishCheck();
}

// Reached from the popup and also from AmmoRanOutRoutine when there is no popup, so the skip event
// is sent in that case too.
void AmmoOffer::OnSkipInfiniteAmmoEndgame() {
  if (offer_.IsOpen() || !cycle_.IsGameContinuing) return;
  cycle_.DeclineInfiniteAmmo();
  OnAmmoRanOut(0.0f);
  analytics_.SendOfferClick(&EventsAndAnalytics::LogClickedEndGameSkipInfiniteAmmoEvent);
}
