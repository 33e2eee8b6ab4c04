/*
 * Asks the server for the game's tunable numbers and settles them for the rest of the code.
 * FetchData refreshes the pacing statics on each call, fills the stored cohort values the device
 * does not have yet, then copies the stored ammunition mode back to memory and publishes the
 * result. Answers arrive as text and go through Parse, so anything unreadable becomes 0.
 * SetAdNetwork has to run before a fetch for the network's own interstitial timer to be asked for.
 */
#include "progress/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "platform/engine/Log.h"
#include "progress/GameDataX.h"

namespace {

using bp::sdk::ServerVariables;

// Each bad answer is logged once per run, not at every fetch.
std::set<std::pair<std::string, std::string>>& ReportedBadAnswers() {
  static std::set<std::pair<std::string, std::string>> reported;
  return reported;
}

int Ask(const ServerVariables& service, const std::string& name, const std::string& fallback) {
  return RemoteConfig::Parse(name, service.GetVariable(name, fallback));
}

// A cohort value is asked only while the device has none.
template <typename Key>
void DecideOnce(const ServerVariables& service, const Key& key, const std::string& fallback) {
  // The set below makes this test true at the next fetch, so a later server change does not move
  // the device to another cohort.
  if (GameDataX::Has(key)) return;
  const std::string name(key.name);
  GameDataX::Set(key, Ask(service, name, fallback));
}

void AskInterstitialTimer(const ServerVariables& service) {
  const std::string network = RemoteConfig::AdNetwork();
  const std::string name = network.empty() ? "interstitial_timer" : "interstitial_timer_" + network;
  std::string answer = service.GetVariable(name, "na");
  std::string answeredBy = name;
  // "na" is the fallback passed above, so it marks a network without a timer of its own; the
  // general variable is then asked, with the current value as fallback.
  if (answer.empty() || answer == "na") {
    answeredBy = "interstitial_timer";
    answer = service.GetVariable(answeredBy, std::to_string(RemoteConfig::interstitialTimer));
  }
  RemoteConfig::interstitialTimer = RemoteConfig::Parse(answeredBy, answer);
}

}  // namespace

int RemoteConfig::Parse(const std::string& variable, const std::string& answer) {
  int value = 0;
  const char* end = answer.data() + answer.size();
  // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+15" gives
  // 15.
  const char* begin = answer.data() + (answer.starts_with('+') ? 1 : 0);
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The whole text must be used: "15s" stops at the s and "3000000000" overflows an int, so both
  // give 0.
  if (error == std::errc() && stop == end && begin != end) return value;
  if (ReportedBadAnswers().emplace(variable, answer).second) {
    bp::Log::Warning("Remote config: \"{}\" answered \"{}\", not a whole number; using 0", variable,
                     answer);
  }
  return 0;
}

void RemoteConfig::FetchData(const ServerVariables& service) {
  fetched = true;
  AskInterstitialTimer(service);
  minLevelInterstitial =
      Ask(service, "min_level_interstitial", std::to_string(minLevelInterstitial));
  rvInterDelay = Ask(service, "rv_inter_delay", std::to_string(rvInterDelay));
  DecideOnce(service, SettingsKeys::ShootingMode, "2");
  DecideOnce(service, SettingsKeys::InfAmmoInRound, std::to_string(infAmmoInRound));
  // The key is absent whenever this fallback is used, so the read yields the key's absent value,
  // 0.
  DecideOnce(service, SettingsKeys::IsDodgeAvailable,
             std::to_string(GameDataX::Get(SettingsKeys::IsDodgeAvailable)));
  DecideOnce(service, SettingsKeys::ShowAppRatingPopup, "0");
  // Read back after the decision, as the stored mode wins over the server on a device that already
  // had one.
  infAmmoInRound = GameDataX::Get(SettingsKeys::InfAmmoInRound);

  RemoteConfigFetched event;
  event.shootingMode = ShootingModeText();
  event.infAmmoRound = AmmoInfRoundText();
  event.interstitialTimer = std::to_string(interstitialTimer);
  event.rvInterDelay = std::to_string(rvInterDelay);
  event.minLevel = std::to_string(minLevelInterstitial);
  bp::Log::Info(
      "Remote config: {}, {}, interstitial every {} s, {} s after a rewarded one, from "
      "level {}, rating prompt {}",
      event.shootingMode, event.infAmmoRound, event.interstitialTimer, event.rvInterDelay,
      event.minLevel, RatingPopUpText());
  Core::Events::EventBroker::Publish(event);
}

int RemoteConfig::ShootingMode() {
  return GameDataX::Get(SettingsKeys::ShootingMode);
}

bool RemoteConfig::RatingPopUpIsStars() {
  return GameDataX::Get(SettingsKeys::ShowAppRatingPopup) == 1;
}

bool RemoteConfig::isDodgeAvailable() {
  return GameDataX::Get(SettingsKeys::IsDodgeAvailable) == 1;
}

std::string RemoteConfig::AdNetwork() {
  return std::string(GameDataX::Get(SettingsKeys::AdNetwork));
}

void RemoteConfig::SetAdNetwork(const std::string& network) {
  const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto first = std::find_if_not(network.begin(), network.end(), isBlank);
  // In a text of blanks only, first is the end and last the beginning, so the loop must test with
  // < to stop at once and store an empty name. " Big Ads " becomes "big_ads".
  const auto last = std::find_if_not(network.rbegin(), network.rend(), isBlank).base();
  std::string normalised;
  for (auto c = first; c < last; ++c) {
    normalised +=
        isBlank(*c) ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  GameDataX::Set(SettingsKeys::AdNetwork, normalised);
}

std::string RemoteConfig::ShootingModeText() {
  switch (ShootingMode()) {
    case 0:
      return "single_shoot_mode";
    case 1:
      return "multi_shoot_mode";
    default:
      return "hybrid_shoot_mode";
  }
}

std::string RemoteConfig::AmmoInfRoundText() {
  return infAmmoInRound == 1 ? "first_round_only" : "all_rounds";
}

std::string RemoteConfig::RatingPopUpText() {
  return RatingPopUpIsStars() ? "stars" : "yes_no";
}

void RemoteConfig::ResetStatics() {
  fetched = false;
  interstitialTimer = 15;
  minLevelInterstitial = 1;
  rvInterDelay = 15;
  infAmmoInRound = 0;
  ReportedBadAnswers().clear();
}
