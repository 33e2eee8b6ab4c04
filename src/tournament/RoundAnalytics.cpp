/*
 * Passes the round's facts to the analytics and moves the banner with the UI's screens. Connect
 * has to run before the first event, because without a sink every Send method silently does
 * nothing. Each event reads the cycle's facts at the moment of the call, so it should be sent
 * before the values it reports change.
 */
#include "tournament/RoundAnalytics.h"

#include "core/DependencyHolder.h"
#include "gameui/UIManager.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"
#include "tournament/RoundCycle.h"
#include "tournament/TournamentValues.h"

using MainGame::Management::GameState;
namespace values = tournament_values;

void RoundAnalytics::Connect(const DependencyHolder& holder) {
  sink_ = holder.EventsAndAnalytics();
  ui_ = holder.UIManager();
  auto* ui = ui_.Get();
  if (!ui) return;
  screenListener_ = ui->groupActivated.AddListener([](UIGroupController::Group group) {
    using Group = UIGroupController::Group;
    const bool play =
        group == Group::Running || group == Group::Shooting || group == Group::Football;
    // Only a change reaches the ads: going from Running to Shooting leaves the banner as it is.
    // The listener captures nothing and uses static members only, so it does not depend on this
    // object's lifetime.
    if (BannerShown == play) return;
    BannerShown = play;
    ShowBannerAds(play);
  });
}

void RoundAnalytics::Disconnect() {
  if (auto* ui = ui_.Get()) ui->groupActivated.RemoveListener(screenListener_);
}

void RoundAnalytics::SendLevelStarted() const {
  if (auto* sink = sink_.Get()) sink->LogLevelStartedEvent(values::RoundStart(cycle_.Facts()));
}

void RoundAnalytics::SendGameStarted() const {
  if (auto* sink = sink_.Get()) sink->LogGameStartedEvent(values::RoundStart(cycle_.Facts()));
}

// The spin state is checked on each call, so an event sent once the state is back at BottleSpin is
// dropped.
EventsAndAnalytics* RoundAnalytics::DuringPlay() const {
  return cycle_.Facts().spinState == GameState::BottleSpin ? nullptr : sink_.Get();
}

void RoundAnalytics::SendLevelCompleted(bool ending) const {
  if (auto* sink = DuringPlay()) {
    sink->LogLevelCompletedEvent(values::LevelCompleted(cycle_.Facts(), ending));
  }
}

void RoundAnalytics::SendLevelFailed(bool ending) const {
  if (auto* sink = DuringPlay()) {
    sink->LogLevelFailedEvent(values::LevelFailed(cycle_.Facts(), ending));
  }
}

void RoundAnalytics::SendGameCompleted() const {
  if (auto* sink = DuringPlay()) sink->LogGameCompletedEvent(values::GameCompleted(cycle_.Facts()));
}

void RoundAnalytics::SendGameFailed() const {
  if (auto* sink = DuringPlay()) sink->LogGameFailedEvent(values::GameFailed(cycle_.Facts()));
}

void RoundAnalytics::SendOfferClick(RoundLog log) const {
  if (auto* sink = DuringPlay()) (sink->*log)(values::OfferClicked(cycle_.Facts()));
}

void RoundAnalytics::ShowBannerAds(bool willShow) {
  auto* ads = Core::Ads::AdsController::Instance();
  if (!ads) return;
  // Both settings are needed: the ads-off switch has no effect outside debug mode.
  const bool adsOff =
      GameDataX::Get(SettingsKeys::DebugMode) && GameDataX::Get(SettingsKeys::IsAdsDisabled);
  if (willShow && !adsOff) {
    ads->ShowBanner("InGame");
  } else {
    ads->HideBanner();
  }
}
