/*
 * Turns a small JSON file into an AdsSettings value, or into nothing plus one log line.
 * LoadAdsSettings reads and parses the text, FromJson lays the keys over a set of defaults, and
 * Text and Number check each value's type and range. These report a bad value by throwing; the one
 * catch in LoadAdsSettings turns that into an empty result, so a half-filled value never reaches
 * the caller.
 */
#include "platform/sdk/AdsSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/SmallFile.h"

namespace bp::sdk {

namespace {

using nlohmann::json;

// A settings file is a few hundred bytes.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// An absent key gives an empty text, just like a key set to "", so a caller that must tell them
// apart checks contains first.
std::string Text(const json& file, const char* key) {
  if (!file.contains(key)) return {};
  if (!file[key].is_string()) throw std::invalid_argument(fmt::format("\"{}\" is not a text", key));
  return file[key].get<std::string>();
}

double Number(const json& file, const char* key, double fallback, double max) {
  if (!file.contains(key)) return fallback;
  const json& value = file[key];
  // Both ends are allowed: with a max of 1, the values 0 and 1 pass, while 1.5 throws rather than
  // being clamped.
  if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > max) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number from 0 to {}", key, max));
  }
  return value.get<double>();
}

AdsSettings FromJson(const json& file) {
  if (!file.is_object()) throw std::invalid_argument("it is not a JSON object");
  // Supplies the rates and delays for absent keys; its unit ids do not survive, as all three are
  // overwritten next.
  AdsSettings settings = AdsSettings::BuiltInTest();
  settings.sdkKey = Text(file, "sdk_key");
  settings.units = {Text(file, "banner_unit"), Text(file, "interstitial_unit"),
                    Text(file, "rewarded_unit")};
  settings.attributionAppToken = Text(file, "attribution_app_token");
  // Without this check, an absent key would replace the default network with an empty text.
  if (file.contains("attribution_network")) {
    settings.attributionNetwork = Text(file, "attribution_network");
  }
  settings.variablesSource = Text(file, "server_variables");
  constexpr double kLongest = 3600.0;
  settings.fillRate = Number(file, "fill_rate", settings.fillRate, 1.0);
  settings.displayFailRate = Number(file, "display_fail_rate", settings.displayFailRate, 1.0);
  settings.loadLatencySeconds =
      Number(file, "load_latency_seconds", settings.loadLatencySeconds, kLongest);
  settings.rewardedSeconds = Number(file, "rewarded_seconds", settings.rewardedSeconds, kLongest);
  settings.interstitialCloseSeconds =
      Number(file, "interstitial_close_seconds", settings.interstitialCloseSeconds, kLongest);
  settings.variablesTimeoutSeconds =
      Number(file, "server_variables_timeout_seconds", settings.variablesTimeoutSeconds, 60.0);
  if (file.contains("consent_dialog_applies")) {
    if (!file["consent_dialog_applies"].is_boolean()) {
      throw std::invalid_argument("\"consent_dialog_applies\" is not true or false");
    }
    settings.consentDialogApplies = file["consent_dialog_applies"].get<bool>();
  }
  // Catches absent and empty ids alike; the banner unit may stay empty.
  if (settings.units.interstitial.empty() || settings.units.rewarded.empty()) {
    throw std::invalid_argument("\"interstitial_unit\" and \"rewarded_unit\" are required");
  }
  return settings;
}

}  // namespace

AdsSettings AdsSettings::BuiltInTest() {
  AdsSettings settings;
  settings.units = {"0000000000000b01", "0000000000000a01", "0000000000000c01"};
  return settings;
}

std::optional<AdsSettings> LoadAdsSettings(const std::filesystem::path& path) {
  const SmallFileText file = ReadSmallFile(path.string(), kMaxSettingsBytes);
  if (!file.text) {
    Log::Error("Ads config {} cannot be read ({}); advertisements are off for this run",
               path.string(), file.error);
    return std::nullopt;
  }
  try {
    // With exceptions off, a syntax error yields a discarded value, which is not an object, so
    // FromJson rejects it.
    return FromJson(json::parse(*file.text, nullptr, false));
  } catch (const std::exception& error) {
    Log::Error("Ads config {} is malformed ({}); advertisements are off for this run",
               path.string(), error.what());
    return std::nullopt;
  }
}

}  // namespace bp::sdk
