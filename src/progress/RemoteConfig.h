#pragma once
// What the operators may change from a server: the interstitial pacing (asked again at
// every fetch, kept in memory) and the cohort values (shooting mode, infinite-ammunition
// mode, dodging, rating prompt style), decided once per device and kept in the store.

#include <string>

#include "core/EventBroker.h"
#include "platform/sdk/ServerVariables.h"

// Published at the end of every fetch, with the values as analytics reports them.
struct RemoteConfigFetched : Core::Events::EventBase {
  std::string shootingMode;
  std::string infAmmoRound;
  std::string interstitialTimer;
  std::string rvInterDelay;
  std::string minLevel;
};

class RemoteConfig {
 public:
  static void FetchData(const bp::sdk::ServerVariables& service);

  // Pacing, in memory (seconds, and the level below which interstitials are refused).
  static inline bool fetched = false;
  static inline int interstitialTimer = 15;
  static inline int minLevelInterstitial = 1;
  static inline int rvInterDelay = 15;
  // The stored infinite-ammunition mode, copied at the end of each fetch.
  static inline int infAmmoInRound = 0;

  // "shooting_mode": 2 mixes single and multiple shots by level.
  static constexpr int kHybridShooting = 2;
  static int ShootingMode();
  static bool RatingPopUpIsStars();
  static bool isDodgeAvailable();
  static std::string AdNetwork();
  // Stored lower-cased and trimmed, each inner blank as "_".
  static void SetAdNetwork(const std::string& network);

  static std::string ShootingModeText();
  static std::string AmmoInfRoundText();
  static std::string RatingPopUpText();

  // A decimal 32-bit integer, or 0 for anything else. `variable` names the answer in the
  // log line of a bad one.
  static int Parse(const std::string& variable, const std::string& answer);

  // The in-memory values of a fresh start, for tests.
  static void ResetStatics();
};
