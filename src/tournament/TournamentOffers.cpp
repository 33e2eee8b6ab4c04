// The tournament controller's offers for a rewarded advertisement: the continue after the
// main player's death (a revive, or a level skip once he was revived in this tournament)
// and infinite ammunition when his ammunition runs out with runners still on the course.

#include "characters/AIPlayer.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/MainPlayer.h"
#include "characters/PowerUpContainer.h"
#include "core/DependencyHolder.h"
#include "gameui/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"
#include "services/EventsAndAnalytics.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/TournamentController.h"
#include "tournament/TournamentValues.h"

using Group = UIGroupController::Group;
using Stats = GameDataX::Statistics;

namespace {

// Without a holder or a camera manager the view stays as it is and the caller carries on.
void ActivateCamera(Core::CameraView view) {
  auto* holder = DependencyHolder::Instance();
  if (auto* cameras = holder ? holder->CameraManager() : nullptr) cameras->ActivateCamera(view);
}

// The runners of the round: every active player but the main player.
std::vector<AIPlayer*> AIRunners(const std::vector<BasePlayer*>& active) {
  std::vector<AIPlayer*> runners;
  for (BasePlayer* player : active) {
    if (auto* ai = dynamic_cast<AIPlayer*>(player)) runners.push_back(ai);
  }
  return runners;
}

using ClickLog = void (EventsAndAnalytics::*)(const EventsAndAnalytics::RoundValues&);

// The controller is passed where OfferClicked expects the round's facts, so the values are read at
// the moment of the click. Without a sink they are not built at all.
void SendClick(EventsAndAnalytics* sink, const TournamentController& controller, ClickLog log) {
  if (sink) (sink->*log)(tournament_values::OfferClicked(controller));
}

}  // namespace

// Continue.

bp::Routine TournamentController::ContinueOffer() {
  co_await bp::WaitRealSeconds(kContinueOfferDelay);
  auto* ui = uiManager.Get();
  // ReviveCount picks the offer: 0 asks with the continue panel, 1 or more with the level skip.
  const Group panel = ReviveCount <= 0 ? Group::ContinuePanel : Group::SkipLevelPanel;
  if (!ui || !ui->uiGroupController.uiGroups.contains(panel)) {
    // No panel in this scene to ask with: the offer counts as declined.
    OnFail();
    co_return;
  }
  ui->ActivateGroup(panel);
  // Each panel has its own button for giving up, and it comes only after the delay, so the offer
  // is seen alone first.
  if (panel == Group::ContinuePanel) {
    ui->ActivateContinuePanelDieButtonAfterSeconds(kGiveUpButtonDelay);
  } else {
    ui->ActivateSkipLevelDieButtonAfterSeconds(kGiveUpButtonDelay);
  }
}

// Shows the advertisement and routes its two callbacks to methods of this controller. onReward may
// be null when nothing is to happen while the advertisement is up; onEnd is called without a test
// and must be given.
void TournamentController::ShowRewarded(const char* placement, bool wait500ms,
                                        const char* logPrefix,
                                        void (TournamentController::*onReward)(),
                                        void (TournamentController::*onEnd)(bool paid)) {
  // The callbacks hold this reference instead of a bare pointer and look it up when they run: the
  // advertisement can outlast the controller, and then they do nothing.
  bp::Ref<TournamentController> self = this;
  offer.Show({.placement = placement,
              .wait500ms = wait500ms,
              .logPrefix = logPrefix,
              .onReward =
                  [self, onReward] {
                    auto* controller = self.Get();
                    if (controller && onReward) (controller->*onReward)();
                  },
              .onEnd =
                  [self, onEnd](bool paid) {
                    if (auto* controller = self.Get()) (controller->*onEnd)(paid);
                  }});
}

// Shared by both offers after a death. onPaid is stored before the advertisement is shown, because
// OnContinueOfferEnd calls it without a null test.
void TournamentController::OfferAfterDeath(const char* placement, const char* logPrefix,
                                           void (TournamentController::*onPaid)()) {
  // A second click while an offer is open, or one after the tournament is finally lost, must not
  // replace the stored reward.
  if (offer.IsOpen() || finallyLost) return;
  if (auto* ui = uiManager.Get()) ui->ActivateGroup(Group::Running);
  // The reward comes while the advertisement is still up: the reload or the podium it
  // starts waits for the advertisement to close.
  afterDeathReward = onPaid;
  // The reward callback is null on purpose: the stored method runs from the end callback, once it
  // reports a paid view.
  ShowRewarded(placement, true, logPrefix, nullptr, &TournamentController::OnContinueOfferEnd);
}

void TournamentController::OnClickedContinue() {
  OfferAfterDeath("Revive", "[CONTINUEPANEL]", &TournamentController::OnFailPrevented);
  bp::Log::Info("[CONTINUEPANEL] 4 ");
}

// Runs after a paid revive. The counters and the shield are set before the reload at the end, and
// the rounds played go up before the failed-level event, whose values are read from the
// statistics.
void TournamentController::OnFailPrevented() {
  Stats::SetRoundsPlayed(Stats::RoundsPlayed() + 1);
  ReviveCount += 1;
  Stats::SetReviveCount(Stats::ReviveCount() + 1);
  const auto* container = PowerUpContainer::Instance();
  // The power-up is handed over through a static call, so no player object is needed here. Without
  // a container a default PowerUp is added.
  MainPlayer::AddPowerUp(container ? container->shieldPowerUp : PowerUp{});
  SendLevelFailed(false);
  if (auto* game = gameManager.Get()) game->ReloadScene(0.0f, true);
}

void TournamentController::OnClickSkipLevel() {
  OfferAfterDeath("Skip_Level", "[SKIPLEVEL]", &TournamentController::OnTournamentWon);
}

// A view that was not paid ends like a declined offer, in OnFail.
void TournamentController::OnContinueOfferEnd(bool paid) {
  if (paid) {
    (this->*afterDeathReward)();
    return;
  }
  bp::Log::Info("[CONTINUEPANEL] 3.1 ");
  OnFail();
}

// The four senders below differ only in the event they log; the values come from OfferClicked in
// each case.
void TournamentController::SendReviveButtonClickEvent() const {
  SendClick(RoundEventSink(), *this, &EventsAndAnalytics::LogClickedReviveEvent);
}

void TournamentController::SendSkipReviveButtonClickEvent() const {
  SendClick(RoundEventSink(), *this, &EventsAndAnalytics::LogClickedSkipReviveEvent);
}

void TournamentController::SendSkipLevelButtonClickEvent() const {
  SendClick(RoundEventSink(), *this, &EventsAndAnalytics::LogClickedSkipLevelEvent);
}

void TournamentController::SendSkipSkipLevelButtonClickEvent() const {
  SendClick(RoundEventSink(), *this, &EventsAndAnalytics::LogClickedSkipSkipLevelEvent);
}

// Infinite ammunition.

void TournamentController::FreezeAIRunners() {
  // The movement speed is overwritten with 0, while the animation is only divided, so that
  // ReleaseAIRunners can multiply it back: a speed of 1 with a divisor of 10 would become 0.1 and
  // then 1 again. Freeze once per release, since a second freeze would divide again and a single
  // release undoes only one division.
  for (AIPlayer* ai : AIRunners(ActivePlayers())) {
    if (auto* walker = ai->navigator.Get()) walker->movementSpeed = 0.0f;
    if (auto* body = ai->animator.Get()) body->SetSpeed(body->Speed() / kFrozenAnimationDivisor);
  }
  runnersFrozen = true;
}

void TournamentController::ReleaseAIRunners() {
  // Only what was frozen is released: a second release would speed the runners up.
  if (!runnersFrozen) return;
  runnersFrozen = false;
  for (AIPlayer* ai : AIRunners(ActivePlayers())) {
    // The freeze did not keep the old movement speed, so the runner has to work it out again.
    ai->RefreshMovementSpeed();
    if (auto* body = ai->animator.Get()) body->SetSpeed(body->Speed() * kFrozenAnimationDivisor);
  }
  // Reached only when runners were frozen; the early return above leaves the fixed step alone.
  bp::Time::SetFixedStep(bp::Time::kDefaultFixedStep);
}

// The click is logged before the advertisement opens. The ammunition is granted by the reward
// callback; the runners stay frozen until the end callback releases them.
void TournamentController::OnContinueWithInfiniteAmmo() {
  if (offer.IsOpen() || !IsGameContinuing) return;
  SendClick(RoundEventSink(), *this, &EventsAndAnalytics::LogClickedEndGameGetInfiniteAmmoEvent);
  ShowRewarded("InfAmmoEndGame", false, "[INFAMMOENDGAME]",
               &TournamentController::GrantInfiniteAmmo,
               &TournamentController::OnInfiniteAmmoOfferEnd);
  if (!RewardedOffer::GrantsAtOnce()) bp::Log::Info("[INFAMMOENDGAME] 5");
  bp::Log::Info("[INFAMMOENDGAME] 6");
}

// Runs at the reward, possibly with the advertisement still up, so the shooting screen and the
// first-person view are already set when play resumes.
void TournamentController::GrantInfiniteAmmo() {
  if (auto* player = mainPlayer.Get()) player->AddInfiniteAmmo();
  if (auto* ui = uiManager.Get()) ui->ActivateGroup(Group::Shooting);
  ActivateCamera(Core::CameraView::ShootingFPS);
  StartRoutine(HideTheShooterForFirstPerson());
}

bp::Routine TournamentController::HideTheShooterForFirstPerson() {
  // The wait is in real time, so a slowed or stopped game clock does not hold it up.
  co_await bp::WaitRealSeconds(kInfiniteAmmoViewDelay);
  if (auto* player = mainPlayer.Get()) player->SetCharacterVisible(false);
}

void TournamentController::OnInfiniteAmmoOfferEnd(bool paid) {
  // The runners are released whether or not the view was paid: both ways the course goes on from
  // here.
  ReleaseAIRunners();
  if (!paid) {
    bp::Log::Info("[INFAMMOENDGAME] 4.1 ");
    SkippedInfAmmoEndGame = true;
    OnAmmoRanOut(0.0f);
    return;
  }
  // FinishCheck returns once it has reported empty ammunition, so the round needs a new watchdog.
  // The old handle is stopped first in case it still polls, and the new one starts without delay
  // and with its full number of polls.
  finishCheck.Stop();
  finishCheck = StartRoutine(FinishCheck(0.0f));
}

// Declining takes the same path as an unpaid view, but leaves the runners to others. The click's
// values are gathered last, so they show the round as OnAmmoRanOut leaves it.
void TournamentController::OnSkipInfiniteAmmoEndgame() {
  if (offer.IsOpen() || !IsGameContinuing) return;
  SkippedInfAmmoEndGame = true;
  OnAmmoRanOut(0.0f);
  SendClick(RoundEventSink(), *this, &EventsAndAnalytics::LogClickedEndGameSkipInfiniteAmmoEvent);
}

// The banner shows while a round is played and goes with every other screen, so that the
// menu, the bottle and the offer panels stay clear of it.
void TournamentController::BindBannerToScreens() {
  auto* ui = uiManager.Get();
  if (!ui) return;
  screenListener = ui->groupActivated.AddListener([this](UIGroupController::Group group) {
    using Group = UIGroupController::Group;
    const bool play =
        group == Group::Running || group == Group::Shooting || group == Group::Football;
    // Only a change reaches the advertisements: going from Running to Shooting keeps the banner
    // without a new request, while going on to a panel hides it.
    if (BannerShown == play) return;
    BannerShown = play;
    ShowBannerAds(play);
  });
}

void TournamentController::ShowBannerAds(bool willShow) {
  auto* ads = Core::Ads::AdsController::Instance();
  if (!ads) return;
  // The switch for disabled advertisements counts only in debug mode; on its own it changes
  // nothing.
  const bool adsOff =
      GameDataX::Get(SettingsKeys::DebugMode) && GameDataX::Get(SettingsKeys::IsAdsDisabled);
  if (willShow && !adsOff) {
    ads->ShowBanner("InGame");
  } else {
    // Also reached when a banner is wanted but advertisements are off, so one already on screen
    // goes away.
    ads->HideBanner();
  }
}
