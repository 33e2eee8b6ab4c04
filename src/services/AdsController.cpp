/*
 * Runs the interstitial, rewarded and banner advertisements on one ad network. OnCreate starts the
 * network, whose completion callback fetches the remote configuration, registers the notification
 * handlers and loads the first ads. A successful interstitial or rewarded load puts its unit id in
 * a queue; a show call takes it out again and returns an observable of that unit's events. Steps
 * are published as AdsEvent, which the analytics subscription logs. Queues, placements, show times
 * and the interstitial and rewarded failure counts sit in shared_, which outlives a single
 * controller.
 */
#include "services/AdsController.h"

#include <algorithm>

#include "core/RxExtensions.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progress/RemoteConfig.h"
#include "services/EventsAndAnalytics.h"

namespace Core::Ads {

namespace {

using bp::sdk::AdFormat;
using Core::Events::EventBroker;

constexpr float kInterstitialShowDelay = 0.05f;
constexpr float kRewardedShowDelay = 0.5f;
constexpr const char* kUndefinedPlacement = "UndefinedPlacement";

}  // namespace

// The last test turns true in OnNetworkInitialized, so a network that reports itself initialized
// is not enough until that handler has run.
bool AdsController::ConsentAnswered() {
  const auto* ads = Instance();
  return ads && ads->network && ads->network->IsInitialized() && consentInitialized;
}

// Delay in seconds, doubling from 2 after the first failure to 64 after the sixth, where it stays;
// a count of 0 also gives 2.
int LoadRetryDelay(int failures) {
  return 1 << std::clamp(failures, 1, 6);
}

// Wraps a member function as a notification handler. It holds a Ref and looks the controller up at
// each call, so a notification that comes after its destruction is dropped instead of reaching a
// dead object.
template <typename... Args>
std::function<void(const std::string&, Args...)> AdsController::Bound(
    void (AdsController::*action)(const std::string&, Args...)) {
  return [self = bp::Ref<AdsController>(this), action](const std::string& unit, Args... args) {
    if (AdsController* live = self.Get()) (live->*action)(unit, args...);
  };
}

double AdsController::Now() {
  return bp::Time::RealNow();
}

void AdsController::Publish(AdsType type, AdsState state, int count, const std::string& unit,
                            const std::string& placement) {
  EventBroker::Publish(AdsEvent(type, state, count, unit, placement));
}

AdsController::Result AdsController::ResultOf(const std::string& addId) {
  return Extensions::TakeFinalizationOf(EventBroker::AsObservable<AdsEvent>(true), addId);
}

void AdsController::ResetStatics() {
  shared_ = AdsProcessState{};
  showConsent = false;
  disableConsentBanner = false;
  consentInitialized = false;
}

void AdsController::OnCreate() {
  ComponentSingleton::OnCreate();
  // A duplicate controller must not subscribe too, or events would be logged twice;
  // shared_.initialized keeps the network from being started again.
  if (Instance() != this || shared_.initialized) return;
  shared_.initialized = true;
  shared_.Placements.clear();
  brokerSubscriptions_.push_back(
      EventBroker::AsObservable<AdsEvent>(true).Subscribe([](const AdsEvent& event) {
        if (auto* analytics = EventsAndAnalytics::Instance()) analytics->LogAdEvent(event);
      }));
  brokerSubscriptions_.push_back(
      Core::Rx::Extensions::LogDump(EventBroker::AsObservable<AdsEvent>(true), "ADS_TRACE"));
  // The subscriptions come first, so events of refused show calls still reach analytics in a run
  // without a network.
  if (!network) {
    bp::Log::Info("No ad network: advertisements are off for this run");
    return;
  }
  network->SetVerboseLogging(false);
  network->SetSdkKey(sdkKey);
  network->Initialize([self = bp::Ref<AdsController>(this)](const auto& configuration) {
    if (AdsController* live = self.Get()) live->OnNetworkInitialized(configuration);
  });
}

void AdsController::OnDestroy() {
  brokerSubscriptions_.clear();
  awaiting_.clear();
  ComponentSingleton::OnDestroy();
}

void AdsController::OnNetworkInitialized(const bp::sdk::SdkConfiguration& configuration) {
  network->SetMuted(true);
  showConsent = configuration.consentDialogApplies;
  if (!showConsent) disableConsentBanner = true;
  bp::Log::Info("Ad network consent dialog applies: {}", showConsent ? "True" : "False");
  consentInitialized = true;
  RemoteConfig::FetchData(network->Variables());
  bp::Log::Info("Ad network initialised");

  shared_.InterstitialAds.clear();
  // Handlers must be in place before the load below, or its loaded notification could be missed
  // and the queue stay empty.
  network->SetNotifications(AdFormat::Interstitial, InterstitialNotifications());
  LoadInterstitial();
  shared_.RewardedAds.clear();
  network->SetNotifications(AdFormat::Rewarded, RewardedNotifications());
  LoadRewardedAd();
  // The round's banner is shown and hidden by the tournament; it must be there to show.
  InitializeBannerAds();
}

void AdsController::LoadInterstitial() {
  if (network) network->Load(AdFormat::Interstitial, adUnits.interstitial);
}

void AdsController::LoadRewardedAd() {
  if (network) network->Load(AdFormat::Rewarded, adUnits.rewarded);
}

// Passes four gates in order: a queued unit, the two intervals, the level, the network's own
// readiness. A refusal publishes its reason and returns an empty result instead of one that waits
// for an ad.
AdsController::Result AdsController::ShowInterstitialIfReady(const std::string& placementId,
                                                             int level) {
  if (shared_.InterstitialAds.empty()) {
    Publish(AdsType::Interstitial, AdsState::NotReady, 1, "Unknown", placementId);
    LoadInterstitial();
    return bp::rx::Empty<AdsEvent>();
  }
  const std::string addId = shared_.InterstitialAds.front();
  const double sinceInterstitial = Now() - shared_._latestInterstitialShown;
  const double sinceRewarded = Now() - shared_._latestRWShown;
  // With both limits at 15 s, an interstitial 20 s ago and a rewarded ad 5 s ago still refuse;
  // exactly 15 s passes. The unit is only popped further down, so it stays queued for the next
  // call.
  if (sinceInterstitial < RemoteConfig::interstitialTimer ||
      sinceRewarded < RemoteConfig::rvInterDelay) {
    Publish(AdsType::Interstitial, AdsState::SkippedInterval, 1, addId, placementId);
    return bp::rx::Empty<AdsEvent>();
  }
  if (level < RemoteConfig::minLevelInterstitial) {
    Publish(AdsType::Interstitial, AdsState::SkippedMinLevel, 1, addId, placementId);
    return bp::rx::Empty<AdsEvent>();
  }
  if (!network || !network->IsReady(AdFormat::Interstitial, addId)) {
    Publish(AdsType::Interstitial, AdsState::NotReady, 1, addId, placementId);
    return bp::rx::Empty<AdsEvent>();
  }
  network->SetMuted(false);
  shared_.InterstitialAds.pop_front();
  // Notifications carry the unit id but no placement, so it is recorded before the show for
  // FindAdsPlacementId to find.
  shared_.Placements[addId] = placementId;
  Invoke(
      [this, addId, placementId] {
        if (network) network->Show(AdFormat::Interstitial, addId, placementId);
      },
      kInterstitialShowDelay, true);
  Result result = ResultOf(addId);
  // Completed is published once the request has passed the gates, while the show is still waiting
  // on its delay; Displayed comes later from the network.
  Publish(AdsType::Interstitial, AdsState::Completed, 1, addId, placementId);
  network->SetMuted(true);
  return result;
}

// Unlike interstitials, rewarded ads have no interval or level gate; only the queue and the
// network can refuse.
AdsController::Result AdsController::ShowRewardedAdIfReady(const std::string& placementId,
                                                           bool wait500ms) {
  // Published before the gates, so presses that lead to no ad are counted too; the count field
  // carries the current run of load failures.
  Publish(AdsType::Rewarded, AdsState::ButtonClick, shared_.rewardedAdLoadFails, "NA", placementId);
  if (shared_.RewardedAds.empty()) {
    Publish(AdsType::Rewarded, AdsState::NotReady, 1, "Unknown", placementId);
    LoadRewardedAd();
    return bp::rx::Empty<AdsEvent>();
  }
  const std::string addId = shared_.RewardedAds.front();
  if (!network || !network->IsReady(AdFormat::Rewarded, addId)) {
    Publish(AdsType::Rewarded, AdsState::NotReady, 1, addId, placementId);
    return bp::rx::Empty<AdsEvent>();
  }
  network->SetMuted(false);
  bp::AudioListener::SetVolume(0.0f);
  shared_.RewardedAds.pop_front();
  shared_.Placements[addId] = placementId;
  // Stamped at the request and not only at Displayed, so an interstitial asked for during the
  // half-second wait is already held back.
  shared_._latestRWShown = Now();
  auto show = [this, addId, placementId] {
    if (network) network->Show(AdFormat::Rewarded, addId, placementId);
  };
  if (wait500ms) {
    Invoke(show, kRewardedShowDelay, true);
  } else {
    show();
  }
  Result result = ResultOf(addId);
  Publish(AdsType::Rewarded, AdsState::Completed, 1, addId, placementId);
  network->SetMuted(true);
  return result;
}

// Entries are not removed after a show, so a late click or dismissal still finds its placement,
// and a failed reload reports the last placement of its unit. A unit never shown gives
// kUndefinedPlacement.
std::string AdsController::FindAdsPlacementId(const std::string& adUnitId) {
  const auto found = shared_.Placements.find(adUnitId);
  return found == shared_.Placements.end() ? kUndefinedPlacement : found->second;
}

// Subscribes for a caller and keeps the subscription in awaiting_ until the result ends. onEnd
// runs on normal completion only; a failed result is logged and does not call it.
void AdsController::Await(const Result& result, std::function<void(const AdsEvent&)> onEvent,
                          std::function<void()> onEnd) {
  // Ended entries are swept at the next call and not in the end callbacks, which would destroy a
  // subscription from inside its own notification.
  std::erase_if(awaiting_, [](const Awaiting& entry) { return *entry.ended; });
  // Shared with the callbacks, because a result may end inside Subscribe, before there is an entry
  // to mark.
  auto ended = std::make_shared<bool>(false);
  auto subscription = result.Subscribe(
      [onEvent = std::move(onEvent)](const AdsEvent& event) {
        if (onEvent) onEvent(event);
      },
      [ended](std::exception_ptr error) {
        *ended = true;
        bp::Log::Error("Advertisement result failed: {}", bp::rx::DescribeException(error));
      },
      [ended, onEnd = std::move(onEnd)] {
        *ended = true;
        if (onEnd) onEnd();
      });
  if (!*ended) awaiting_.push_back({std::move(ended), std::move(subscription)});
}

// Interstitial notifications.

bp::sdk::AdNotifications AdsController::InterstitialNotifications() {
  bp::sdk::AdNotifications n;
  n.loaded = Bound(&AdsController::OnInterstitialLoaded);
  n.loadFailed = Bound(&AdsController::OnInterstitialLoadFailed);
  n.displayFailed = Bound(&AdsController::OnInterstitialDisplayFailed);
  n.displayed = Bound(&AdsController::OnInterstitialDisplayed);
  n.clicked = Bound(&AdsController::OnInterstitialClicked);
  n.hidden = Bound(&AdsController::OnInterstitialHidden);
  return n;
}

void AdsController::OnInterstitialLoaded(const std::string& unit) {
  Publish(AdsType::Interstitial, AdsState::Loaded, 1, unit, "");
  shared_.InterstitialAds.push_back(unit);
  shared_.intersitialLoadFails = 0;
}

void AdsController::OnInterstitialLoadFailed(const std::string& unit, int errorCode) {
  ++shared_.intersitialLoadFails;
  bp::Log::Info("Interstitial load failed with code {}", errorCode);
  Publish(AdsType::Interstitial, AdsState::LoadFails, shared_.intersitialLoadFails, unit,
          FindAdsPlacementId(unit));
  // The third failure in a row retries after 8 s; OnInterstitialLoaded sets the count back to 0.
  Invoke([this] { LoadInterstitial(); },
         static_cast<float>(LoadRetryDelay(shared_.intersitialLoadFails)));
}

void AdsController::OnInterstitialDisplayFailed(const std::string& unit, int errorCode) {
  bp::Log::Info("Interstitial display failed with code {}", errorCode);
  Publish(AdsType::Interstitial, AdsState::DisplayFails, 1, unit, FindAdsPlacementId(unit));
  // The unit left the queue when it was shown, so a new load is needed to refill it for the next
  // call.
  LoadInterstitial();
}

void AdsController::OnInterstitialDisplayed(const std::string& unit) {
  // Display, click and closing each restart the interval, so it runs from the last of them:
  // displayed at 100 s and closed at 130 s, with a 15 s timer the next may show from 145 s.
  shared_._latestInterstitialShown = Now();
  Publish(AdsType::Interstitial, AdsState::Displayed, 1, unit, FindAdsPlacementId(unit));
}

void AdsController::OnInterstitialClicked(const std::string& unit) {
  shared_._latestInterstitialShown = Now();
  Publish(AdsType::Interstitial, AdsState::Click, 1, unit, FindAdsPlacementId(unit));
}

void AdsController::OnInterstitialHidden(const std::string& unit) {
  shared_._latestInterstitialShown = Now();
  Publish(AdsType::Interstitial, AdsState::Dismissed, 1, unit, FindAdsPlacementId(unit));
  LoadInterstitial();
}

// Rewarded notifications.

bp::sdk::AdNotifications AdsController::RewardedNotifications() {
  bp::sdk::AdNotifications n;
  n.loaded = Bound(&AdsController::OnRewardedLoaded);
  n.loadFailed = Bound(&AdsController::OnRewardedLoadFailed);
  n.displayFailed = Bound(&AdsController::OnRewardedDisplayFailed);
  n.displayed = Bound(&AdsController::OnRewardedDisplayed);
  n.clicked = Bound(&AdsController::OnRewardedClicked);
  n.hidden = Bound(&AdsController::OnRewardedHidden);
  n.rewarded = Bound(&AdsController::OnRewardedReward);
  return n;
}

void AdsController::OnRewardedLoaded(const std::string& unit) {
  shared_.rewardedAdLoadFails = 0;
  shared_.RewardedAds.push_back(unit);
  Publish(AdsType::Rewarded, AdsState::Loaded, 1, unit, "");
}

void AdsController::OnRewardedLoadFailed(const std::string& unit, int errorCode) {
  ++shared_.rewardedAdLoadFails;
  bp::Log::Info("Rewarded load failed with code {}", errorCode);
  Publish(AdsType::Rewarded, AdsState::LoadFails, shared_.rewardedAdLoadFails, unit,
          FindAdsPlacementId(unit));
  Invoke([this] { LoadRewardedAd(); },
         static_cast<float>(LoadRetryDelay(shared_.rewardedAdLoadFails)));
}

void AdsController::OnRewardedDisplayFailed(const std::string& unit, int errorCode) {
  bp::Log::Info("Rewarded display failed with code {}", errorCode);
  Publish(AdsType::Rewarded, AdsState::DisplayFails, 1, unit, FindAdsPlacementId(unit));
  LoadRewardedAd();
}

void AdsController::OnRewardedDisplayed(const std::string& unit) {
  shared_._latestRWShown = Now();
  Publish(AdsType::Rewarded, AdsState::Displayed, 1, unit, FindAdsPlacementId(unit));
  LoadRewardedAd();
}

void AdsController::OnRewardedClicked(const std::string& unit) {
  shared_._latestRWShown = Now();
  Publish(AdsType::Rewarded, AdsState::Click, 1, unit, FindAdsPlacementId(unit));
}

void AdsController::OnRewardedHidden(const std::string& unit) {
  shared_._latestRWShown = Now();
  Publish(AdsType::Rewarded, AdsState::Dismissed, 1, unit, FindAdsPlacementId(unit));
  LoadRewardedAd();
}

// The event carries a count of 1 whatever label and amount the network reports, so the size of the
// reward is left to the receiver.
void AdsController::OnRewardedReward(const std::string& unit, const std::string& /*label*/,
                                     int /*amount*/) {
  shared_._latestRWShown = Now();
  Publish(AdsType::Rewarded, AdsState::ReceivedReward, 1, unit, FindAdsPlacementId(unit));
}

// Banner.

std::function<void(const std::string&)> AdsController::BannerStep(AdsState state) {
  // Captures just the state: Publish and FindAdsPlacementId are static, so this handler needs no
  // controller and no Bound.
  return [state](const std::string& unit) {
    Publish(AdsType::Banner, state, 1, unit, FindAdsPlacementId(unit));
  };
}

bp::sdk::AdNotifications AdsController::BannerNotifications() {
  bp::sdk::AdNotifications n;
  n.clicked = BannerStep(AdsState::Click);
  n.loaded = BannerStep(AdsState::Loaded);
  n.collapsed = BannerStep(AdsState::BannerAdCollapsed);
  n.expanded = BannerStep(AdsState::BannerAdExpanded);
  n.loadFailed = Bound(&AdsController::OnBannerLoadFailed);
  return n;
}

void AdsController::InitializeBannerAds() {
  if (!network) return;
  network->SetNotifications(AdFormat::Banner, BannerNotifications());
  CreateBanner();
}

void AdsController::CreateBanner() {
  if (network) network->CreateBanner(adUnits.banner);
}

void AdsController::OnBannerLoadFailed(const std::string& unit, int errorCode) {
  ++bannerAdLoadFails;
  bp::Log::Info("Banner load failed with code {}", errorCode);
  Publish(AdsType::Banner, AdsState::LoadFails, bannerAdLoadFails, unit, FindAdsPlacementId(unit));
  // Banners back off without a cap, as long as the delay stays a number of seconds.
  const int exponent = std::min(bannerAdLoadFails, 30);
  // 2 s after the first failure, 32 s after the fifth and 2^30 s from the thirtieth; a shift of 31
  // would no longer fit a positive int.
  Invoke([this] { CreateBanner(); }, static_cast<float>(1 << exponent));
}

void AdsController::ShowBanner(const std::string& placementId) {
  // Later banner events, HideBanner's included, report this placement until the next ShowBanner
  // replaces it.
  shared_.Placements[adUnits.banner] = placementId;
  Publish(AdsType::Banner, AdsState::ShowBannerCalled, 1, adUnits.banner, placementId);
  if (network) network->ShowBanner(adUnits.banner);
}

void AdsController::HideBanner() {
  Publish(AdsType::Banner, AdsState::HideBannerCalled, 1, adUnits.banner,
          FindAdsPlacementId(adUnits.banner));
  if (network) network->HideBanner(adUnits.banner);
}

}  // namespace Core::Ads
