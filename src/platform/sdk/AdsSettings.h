#pragma once
// The ad network's settings: the secrets (SDK key, advertisement-unit ids, attribution
// token) and how the local network behaves. They come from a config file, never from
// code, and are never logged.

#include <filesystem>
#include <optional>
#include <string>

namespace bp::sdk {

struct AdUnits {
  std::string banner;
  std::string interstitial;
  std::string rewarded;
};

struct AdsSettings {
  std::string sdkKey;  // empty: the network takes any key
  AdUnits units;
  std::string attributionAppToken;
  std::string attributionNetwork = "Organic";  // what the local attribution reports
  std::string variablesSource;  // file or http(s) address of the server variables; empty: none

  double fillRate = 1.0;         // chance that a load fills, 0..1
  double displayFailRate = 0.0;  // chance that a show fails, 0..1
  double loadLatencySeconds = 0.5;
  double rewardedSeconds = 5.0;           // countdown before a rewarded one pays
  double interstitialCloseSeconds = 2.0;  // before an interstitial may be closed
  double variablesTimeoutSeconds = 3.0;
  bool consentDialogApplies = true;

  // A fresh game's settings: full fill, a short latency, no key needed.
  static AdsSettings BuiltInTest();
};

// The settings in `path`, or none when the file is missing or malformed; one log line
// then says why (without any of the file's values).
std::optional<AdsSettings> LoadAdsSettings(const std::filesystem::path& path);

}  // namespace bp::sdk
