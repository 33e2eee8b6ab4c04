#pragma once
// The game's one gateway to the ad network. It starts the network, keeps an interstitial
// and a rewarded advertisement loaded (retrying failed loads after 2, 4, ... 64 seconds),
// paces interstitials, shows rewarded advertisements on request and publishes every step
// of every advertisement as an AdsEvent on the event broker.
//
// A show returns a stream that delivers at most one event, the outcome of that show, and
// then completes; when nothing was shown it completes at once. A reward is earned only by
// a ReceivedReward event. Callers restore the master volume and time scale when it ends.
//
// It lives in Boot; nearly all of its state is per process (static), and only the first
// instance starts the network.

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentSingleton.h"
#include "platform/rx/Subscription.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdsSettings.h"
#include "services/AdsEvent.h"

namespace Core::Ads {

// What the controller keeps for the whole process, across scene loads.
struct AdsProcessState {
  bool initialized = false;
  int intersitialLoadFails = 0;
  int rewardedAdLoadFails = 0;
  std::deque<std::string> InterstitialAds;
  std::deque<std::string> RewardedAds;
  std::map<std::string, std::string> Placements;
  // Real seconds; the lowest value, so that the first interstitial is never refused.
  double _latestInterstitialShown = std::numeric_limits<double>::lowest();
  double _latestRWShown = std::numeric_limits<double>::lowest();
};

class AdsController final : public Core::Utils::tamsel::ComponentSingleton<AdsController> {
 public:
  using Result = bp::rx::Observable<AdsEvent>;

  // Settings, set with the scene. No network: advertisements are off for the run.
  std::shared_ptr<bp::sdk::AdNetwork> network;
  std::string sdkKey;
  bp::sdk::AdUnits adUnits;

  void OnCreate() override;
  void OnDestroy() override;

  Result ShowRewardedAdIfReady(const std::string& placementId, bool wait500ms);
  // `level` is compared with the remote configuration's minimum level.
  Result ShowInterstitialIfReady(const std::string& placementId, int level);
  void InitializeBannerAds();
  void ShowBanner(const std::string& placementId);
  void HideBanner();
  static std::string FindAdsPlacementId(const std::string& adUnitId);

  // Subscribes to a show's result and keeps the subscription until it ends (or this
  // controller goes away).
  void Await(const Result& result, std::function<void(const AdsEvent&)> onEvent,
             std::function<void()> onEnd);

  // What the network said about consent (read by the consent flow).
  static inline bool showConsent = false;
  static inline bool disableConsentBanner = false;
  static inline bool consentInitialized = false;
  // The network has started and given its consent answer: what the consent flow waits for.
  static bool ConsentAnswered();

  // Per-process state, exposed for the analytics reports and tests.
  static int InterstitialLoadFails() { return shared_.intersitialLoadFails; }
  static int RewardedLoadFails() { return shared_.rewardedAdLoadFails; }
  static std::size_t QueuedRewarded() { return shared_.RewardedAds.size(); }
  static std::size_t QueuedInterstitials() { return shared_.InterstitialAds.size(); }
  // A fresh process, for tests.
  static void ResetStatics();

 private:
  static inline AdsProcessState shared_;

  void OnNetworkInitialized(const bp::sdk::SdkConfiguration& configuration);
  void LoadInterstitial();
  void LoadRewardedAd();
  void CreateBanner();
  bp::sdk::AdNotifications InterstitialNotifications();
  bp::sdk::AdNotifications RewardedNotifications();
  bp::sdk::AdNotifications BannerNotifications();
  // Runs `action` on this controller if it still lives.
  template <typename... Args>
  std::function<void(const std::string&, Args...)> Bound(
      void (AdsController::*action)(const std::string&, Args...));
  void OnInterstitialLoaded(const std::string& unit);
  void OnInterstitialLoadFailed(const std::string& unit, int errorCode);
  void OnInterstitialDisplayFailed(const std::string& unit, int errorCode);
  void OnInterstitialDisplayed(const std::string& unit);
  void OnInterstitialClicked(const std::string& unit);
  void OnInterstitialHidden(const std::string& unit);
  void OnRewardedLoaded(const std::string& unit);
  void OnRewardedLoadFailed(const std::string& unit, int errorCode);
  void OnRewardedDisplayFailed(const std::string& unit, int errorCode);
  void OnRewardedDisplayed(const std::string& unit);
  void OnRewardedClicked(const std::string& unit);
  void OnRewardedHidden(const std::string& unit);
  void OnRewardedReward(const std::string& unit, const std::string& label, int amount);
  // A banner notification that only publishes `state`.
  std::function<void(const std::string&)> BannerStep(AdsState state);
  void OnBannerLoadFailed(const std::string& unit, int errorCode);
  static void Publish(AdsType type, AdsState state, int count, const std::string& unit,
                      const std::string& placement);
  static Result ResultOf(const std::string& addId);
  static double Now();

  int bannerAdLoadFails = 0;
  std::vector<bp::rx::Subscription> brokerSubscriptions_;
  struct Awaiting {
    std::shared_ptr<bool> ended;
    bp::rx::Subscription subscription;
  };
  std::vector<Awaiting> awaiting_;
};

// Seconds before the next try after `failures` consecutive failed loads: 2, 4, ... 64.
int LoadRetryDelay(int failures);

}  // namespace Core::Ads
