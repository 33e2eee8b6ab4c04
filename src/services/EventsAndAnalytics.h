#pragma once
// The one place that reports play to the analytics service and the social SDK: each Log
// operation builds its event's parameters in a fixed order and sends them to both. The
// round and tournament events are here; the other rows of the catalogue join with the
// Parts that fire them.

#include <functional>
#include <memory>
#include <string>

#include "core/ComponentSingleton.h"
#include "platform/rx/Subscription.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/SocialSdk.h"

namespace Core::Ads {
class AdsEvent;
}  // namespace Core::Ads

class EventsAndAnalytics final
    : public Core::Utils::tamsel::ComponentSingleton<EventsAndAnalytics> {
 public:
  // The values a round event may carry; each event takes its own subset, in its order.
  struct RoundValues {
    std::string minigame;
    int level = 0;
    int game = 0;
    int roundOrder = 0;
    int winCount = 0;
    int loseCount = 0;
    int startedGameCount = 0;
    int finishedGameCount = 0;
    int roundsPlayed = 0;
    std::string mapName;
    std::string spinningOutcome;
    int restartCount = 0;
    float duration = 0.0f;  // minutes
    int ShootingMissCount = 0;
    int resurrectionCount = 0;
    int killCount = 0;
    std::string isSingleShootMode;
    int playersRemaining = 0;  // active players - 1
  };

  // Whether the sinks may take events: the stored analytics consent at start-up, then the
  // consent of each GDPR_set (a withdrawal once it is sent) and of "Accept all". The local
  // sinks ask it at every event.
  static inline bool consentToAnalytics = true;

  // How long the late events wait for the social SDK, in game seconds.
  static constexpr float kLateSendTimeout = 10.0f;

  void OnCreate() override;

  void LogLevelStartedEvent(const RoundValues& values);
  void LogGameStartedEvent(const RoundValues& values);
  void LogLevelCompletedEvent(const RoundValues& values);
  void LogLevelFailedEvent(const RoundValues& values);
  void LogGameCompletedEvent(const RoundValues& values);
  void LogGameFailedEvent(const RoundValues& values);
  // The offers of a round (the revive, the skips, infinite ammunition) and of level end.
  void LogClickedReviveEvent(const RoundValues& values);
  void LogClickedSkipReviveEvent(const RoundValues& values);
  void LogClickedSkipLevelEvent(const RoundValues& values);
  void LogClickedSkipSkipLevelEvent(const RoundValues& values);
  void LogClickedEndGameGetInfiniteAmmoEvent(const RoundValues& values);
  void LogClickedEndGameSkipInfiniteAmmoEvent(const RoundValues& values);
  // resurrectionCount carries the restart-count statistic here.
  void LogClickedX3Multiplier(const RoundValues& values);
  // The shop and the bottle-spin screen; `statistics` gives the statistics block.
  void LogWeaponBoughtEvent(const RoundValues& statistics, const std::string& weaponName,
                            int weaponCost, int weaponIndex);
  void LogClickedGetRewardedWeaponEvent(const RoundValues& statistics,
                                        const std::string& weaponName, int weaponCost,
                                        int weaponIndex);
  // An empty name reports "None": no weapon was offered.
  void LogClickedTryWeaponEvent(const RoundValues& statistics, const std::string& weaponName);
  void LogClickedGetShieldEvent(const RoundValues& statistics);
  void LogClickedGetInfiniteAmmoEvent(const RoundValues& statistics);
  void LogClickedUnlockOutfitWithRV(const RoundValues& statistics, const std::string& outfitName,
                                    int outfitIndex, bool inMenu);
  // The menu's name field and switches.
  void LogNameEnteredEvent(int characterCount);
  void LogSoundSwitchedEvent(bool newValue);
  void LogHapticSwitchedEvent(bool newValue);
  void LogControlsInvertedEvent(bool newValue);

  // Every advertisement step, under its digest and its full name.
  void LogAdEvent(const Core::Ads::AdsEvent& adsEvent);
  // The consent panel shown, and the player's confirmed choices. After a GDPR_set that
  // records analytics consent withdrawn, nothing more is sent.
  void LogGDPRShown();
  void LogGDPRSet();
  void LogInstallAttribution(const bp::sdk::AttributionRecord& attribution);
  void LogRemoteConfigFetchedEvent(const std::string& isSingleShootMode,
                                   const std::string& infAmmoRound,
                                   const std::string& interstitialTimer,
                                   const std::string& rvInterDelay, const std::string& minLevel);

  // Set with the scene (the local services write analytics.jsonl and social.jsonl).
  std::shared_ptr<bp::sdk::AnalyticsService> analytics;
  std::shared_ptr<bp::sdk::SocialSdk> social;
  // The tournament's current round, which lives above this folder; set with the scene.
  std::function<int()> currentRound;

 private:
  void Send(const std::string& name, const bp::sdk::Parameters& parameters);
  // level_start and game_start reach the services only once the social SDK is ready.
  bp::Routine SendLate(std::string name, bp::sdk::Parameters parameters, std::string timerLine);
  void StartServices();
  void OnDestroy() override;
  int CurrentRound() const { return currentRound ? currentRound() : 0; }
  bp::rx::Subscription remoteConfigEvents_;
  // The level and game ends share their parameters but for the level and the kill count.
  void SendRoundEnd(const std::string& name, const RoundValues& values, bool withLevel,
                    bool withKills);
  // The offer events share all but their head and the infinite-ammunition mode.
  void SendOffer(const std::string& name, const RoundValues& values, bool withMinigame,
                 bool withInfRoundMode);
  void SendWeapon(const std::string& name, const RoundValues& statistics,
                  const std::string& weaponName, int weaponCost, int weaponIndex);
  void SendSwitch(const std::string& name, bool newValue);
  // The debug text, then both sinks.
  void Report(const std::string& name, const bp::sdk::Parameters& parameters);
};

namespace Analytics::Extensions {
// Numbers as doubles and texts as texts, in order; booleans and unnamed entries are left out.
std::vector<bp::sdk::ServiceParameter> ToServiceParams(const bp::sdk::Parameters* source);
}  // namespace Analytics::Extensions
