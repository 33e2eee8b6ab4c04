/*
 * Turns the values of a round, an advertisement step, a consent choice or an install attribution
 * into named parameter lists for the social SDK and the analytics service. Round events are put
 * together from shared blocks, so the order of the append calls is the order of the parameters.
 * The two start events wait in a routine for the social SDK and then go through Send, while the
 * round ends go to Report in the same call. The analytics service gets its lists through
 * ToServiceParams. The static flag consentToAnalytics, loaded at creation and changed by
 * LogGDPRSet, gates Send and the methods that call the sinks directly.
 */
#include "services/EventsAndAnalytics.h"

#include <fmt/format.h>

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "services/AdsEvent.h"
#include "services/AnalyticsParts.h"

namespace analytics_parts {

using bp::sdk::Parameters;
using Values = EventsAndAnalytics::RoundValues;

// The callers pass the counts as the event reports them (one higher at a tournament end).
void AddStatistics(Parameters& p, const Values& v) {
  p.push_back({"game_win_count", v.winCount});
  p.push_back({"game_lose_count", v.loseCount});
  p.push_back({"game_start_count", v.startedGameCount});
  p.push_back({"game_finish_count", v.finishedGameCount});
  p.push_back({"rounds_played_total", v.roundsPlayed});
}

std::string DebugText(const std::string& name, const Parameters& parameters) {
  std::string text = fmt::format("[EventsAndAnalytics] {}... \n", name);
  // No structured binding here: clang 14 (the fuzz preset, the browser build) cannot capture
  // one in a lambda.
  for (const bp::sdk::Parameter& parameter : parameters) {
    // The visitor is instantiated for each type the value can hold, so a type added to the variant
    // must be formattable by fmt or this stops compiling.
    std::visit([&](const auto& v) { text += fmt::format("{} : {}\n", parameter.name, v); },
               parameter.value);
  }
  return text;
}

}  // namespace analytics_parts

namespace {

using namespace analytics_parts;

// The head shared by the round events: what was played, where and by whom.
Parameters RoundHead(const Values& v, bool withLevel) {
  Parameters p{{"minigame", v.minigame}};
  // The level goes between the minigame and the game, so it has to be appended here and not by the
  // caller afterwards.
  if (withLevel) p.push_back({"level", v.level});
  p.push_back({"game", v.game});
  p.push_back({"round", v.roundOrder});
  p.push_back({"map_name", v.mapName});
  return p;
}

// Used by the round ends only: a starting round has no duration or misses yet, so
// LogLevelStartedEvent appends game_mode by itself.
void AddOutcome(Parameters& p, const Values& v) {
  p.push_back({"game_mode", v.spinningOutcome});
  p.push_back({"timer", v.duration});
  p.push_back({"miss_count", v.ShootingMissCount});
}

}  // namespace

namespace Analytics::Extensions {

// A null source gives an empty list, the same as a source without entries. Each value is tested
// against the three types passed on, and one that matches none of them adds nothing, so the result
// can be shorter than the source.
std::vector<bp::sdk::ServiceParameter> ToServiceParams(const bp::sdk::Parameters* source) {
  std::vector<bp::sdk::ServiceParameter> converted;
  if (!source) return converted;
  for (const auto& [name, value] : *source) {
    if (name.empty()) continue;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      // A double holds every 32-bit integer and every float exactly, so widening loses nothing.
      converted.push_back({name, static_cast<double>(*i)});
    } else if (const auto* f = std::get_if<float>(&value)) {
      converted.push_back({name, static_cast<double>(*f)});
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      converted.push_back({name, *s});
    }
  }
  return converted;
}

}  // namespace Analytics::Extensions

void EventsAndAnalytics::OnCreate() {
  ComponentSingleton::OnCreate();
  // A second instance stops here, so it neither starts the services again nor subscribes, which
  // would report each fetched configuration twice.
  if (Instance() != this) return;
  consentToAnalytics = GameDataX::Get(SettingsKeys::GdprAnalytics);
  StartServices();
  remoteConfigEvents_ = Core::Events::EventBroker::Subscribe<RemoteConfigFetched>(
      [this](const RemoteConfigFetched& fetched) {
        LogRemoteConfigFetchedEvent(fetched.shootingMode, fetched.infAmmoRound,
                                    fetched.interstitialTimer, fetched.rvInterDelay,
                                    fetched.minLevel);
      });
}

void EventsAndAnalytics::OnDestroy() {
  // The handler captures this, so the subscription has to end before the component goes away.
  remoteConfigEvents_.Dispose();
  ComponentSingleton::OnDestroy();
}

// The two services start in separate try blocks, so a social SDK that throws does not keep the
// analytics service from starting. The callbacks hold weak pointers: an answer that comes after
// the service is released finds nothing to lock and does nothing, and a pending callback does not
// prolong the service's life.
void EventsAndAnalytics::StartServices() {
  try {
    // An SDK that is already initialized is only activated; otherwise activation waits for the
    // initialization callback.
    if (social && social->IsInitialized()) {
      social->ActivateApp();
    } else if (social) {
      social->Initialize([weak = std::weak_ptr(social)] {
        if (auto live = weak.lock()) live->ActivateApp();
      });
    }
  } catch (const std::exception& error) {
    bp::Log::Error("[EventsAndAnalytics] Social SDK start failed: {}", error.what());
  }
  try {
    if (!analytics) return;
    analytics->CheckAndFixDependencies([weak = std::weak_ptr(analytics)](auto status) {
      auto live = weak.lock();
      if (!live) return;
      // Collection is switched on only for the Available status; any other status is logged as its
      // number and leaves the setting untouched.
      if (status != bp::sdk::DependencyStatus::Available) {
        bp::Log::Error("[EventsAndAnalytics] Analytics dependencies unavailable: {}",
                       static_cast<int>(status));
        return;
      }
      bp::Log::Info("[EventsAndAnalytics] Analytics dependencies are available.");
      live->SetCollectionEnabled(true);
    });
  } catch (const std::exception& error) {
    bp::Log::Error("[EventsAndAnalytics] Analytics start failed: {}", error.what());
  }
}

// Consent is read at the moment of sending, so an event that waited in SendLate is still dropped
// if consent was withdrawn meanwhile. Either sink may be unset. An exception from the analytics
// service is logged here and does not reach the game code.
void EventsAndAnalytics::Send(const std::string& name, const Parameters& parameters) {
  if (!consentToAnalytics) return;
  if (social) social->LogAppEvent(name, parameters);
  try {
    if (analytics) analytics->LogEvent(name, Analytics::Extensions::ToServiceParams(&parameters));
  } catch (const std::exception& error) {
    bp::Log::Error("[EventsAndAnalytics] {} not sent: {}", name, error.what());
  }
}

// Name, parameters and timer line are taken by value because the routine outlives the call that
// started it; references would dangle after the first wait. At least one frame passes before
// sending, even with the SDK ready.
bp::Routine EventsAndAnalytics::SendLate(std::string name, Parameters parameters,
                                         std::string timerLine) {
  float timer = kLateSendTimeout - bp::Time::Delta();
  bp::Log::Info("{} {}", timer, timerLine);
  co_await bp::NextFrame();
  while (!(social && social->IsInitialized())) {
    // Readiness is tested before the time, so an SDK that becomes ready on the last frame still
    // gets the event. With frames of 0.5 s the timer starts at 9.5, reaches 0 after 19 passes, and
    // the next check drops the event for both sinks.
    if (timer <= 0.0f) co_return;
    timer -= bp::Time::Delta();
    bp::Log::Info("{} {}", timer, timerLine);
    co_await bp::NextFrame();
  }
  Send(name, parameters);
}

void EventsAndAnalytics::LogLevelStartedEvent(const RoundValues& v) {
  auto p = RoundHead(v, true);
  p.push_back({"game_mode", v.spinningOutcome});
  AddStatistics(p, v);
  p.push_back({"restart_count", v.restartCount});
  p.push_back({"shooting_mode", v.isSingleShootMode});
  bp::Log::Info("{}", DebugText("level_start", p));
  // The list is moved into the routine, so the debug text above must be made first; afterwards p
  // no longer holds the parameters.
  StartRoutine(SendLate("level_start", std::move(p), "LogLevelStartedEvent TIMER"));
}

// Differs from level_start in leaving out the level and the game_mode.
void EventsAndAnalytics::LogGameStartedEvent(const RoundValues& v) {
  auto p = RoundHead(v, false);
  AddStatistics(p, v);
  p.push_back({"restart_count", v.restartCount});
  p.push_back({"shooting_mode", v.isSingleShootMode});
  bp::Log::Info("{}", DebugText("game_start", p));
  StartRoutine(SendLate("game_start", std::move(p), "LogGameStartedEvent TIMER"));
}

void EventsAndAnalytics::LogLevelCompletedEvent(const RoundValues& v) {
  SendRoundEnd("level_complete", v, true, true);
}

void EventsAndAnalytics::LogLevelFailedEvent(const RoundValues& v) {
  SendRoundEnd("level_fail", v, true, false);
}

void EventsAndAnalytics::LogGameCompletedEvent(const RoundValues& v) {
  SendRoundEnd("game_complete", v, false, false);
}

void EventsAndAnalytics::LogGameFailedEvent(const RoundValues& v) {
  SendRoundEnd("game_fail", v, false, false);
}

// Appends the blocks in the order the event reports them: head, outcome, statistics, then the
// single values. The kill count belongs before the shooting mode, and of the four callers only
// level_complete asks for it.
void EventsAndAnalytics::SendRoundEnd(const std::string& name, const RoundValues& v, bool withLevel,
                                      bool withKills) {
  auto p = RoundHead(v, withLevel);
  AddOutcome(p, v);
  AddStatistics(p, v);
  p.push_back({"resurrection_count", v.resurrectionCount});
  if (withKills) p.push_back({"kill_count", v.killCount});
  p.push_back({"shooting_mode", v.isSingleShootMode});
  Report(name, p);
}

// Reports one advertisement step as two events to each sink, one named by the digest and one by
// the full name, both with the same parameters.
void EventsAndAnalytics::LogAdEvent(const Core::Ads::AdsEvent& adsEvent) {
  if (!consentToAnalytics) return;
  try {
    Parameters p{{"placement", adsEvent.Placement()}, {"count", adsEvent.Count()}};
    // The inner try covers only the added details. If reading one of them throws, the event still
    // goes out with the placement, the count and whatever was appended before the failure.
    try {
      using Stats = GameDataX::Statistics;
      const int round = CurrentRound();
      // The thousands give the current game and the rest the round, as long as the round stays
      // below 1000. With 2 games won and round 3 this is 2 * 1000 + 3 + 1000 = 3003, and the game
      // below is 3. With no currentRound set the round is 0.
      p.push_back({"level", Stats::GamesWon() * 1000 + round + 1000});
      p.push_back({"game", Stats::GamesWon() + 1});
      p.push_back({"round", round});
      p.push_back({"game_win_count", Stats::GamesWon()});
      p.push_back({"game_lose_count", Stats::GamesLost()});
      p.push_back({"game_start_count", Stats::GamesStarted()});
      p.push_back({"game_finish_count", Stats::GamesFinished()});
      p.push_back({"shooting_mode", RemoteConfig::ShootingModeText()});
      p.push_back({"inf_round_mode", RemoteConfig::AmmoInfRoundText()});
      // Sent as text, like the same names in remote_config_fetched, so that a parameter keeps one
      // type across events; as a number it would reach the analytics service as a double.
      p.push_back({"interstitial_interval", std::to_string(RemoteConfig::interstitialTimer)});
      p.push_back({"rv_inter_delay", std::to_string(RemoteConfig::rvInterDelay)});
      p.push_back({"min_level_interstitial", std::to_string(RemoteConfig::minLevelInterstitial)});
      p.push_back({"rating_popup_type", RemoteConfig::RatingPopUpText()});
    } catch (const std::exception& error) {
      bp::Log::Error("[EventsAndAnalytics] Ad event values: {}", error.what());
    }
    if (social) {
      social->LogAppEvent(adsEvent.EventDigest(), p);
      social->LogAppEvent(adsEvent.EventName(), p);
    }
    if (analytics) {
      // Converted once, since both event names carry the same list.
      const auto converted = Analytics::Extensions::ToServiceParams(&p);
      analytics->LogEvent(adsEvent.EventDigest(), converted);
      analytics->LogEvent(adsEvent.EventName(), converted);
    }
  } catch (const std::exception& error) {
    bp::Log::Warning("AdEvent Exception {}", error.what());
  }
}

void EventsAndAnalytics::LogRemoteConfigFetchedEvent(const std::string& isSingleShootMode,
                                                     const std::string& infAmmoRound,
                                                     const std::string& interstitialTimer,
                                                     const std::string& rvInterDelay,
                                                     const std::string& minLevel) {
  // Five values come from the caller as text; the rating popup type is read from RemoteConfig at
  // the time of the call.
  Parameters p{{"shooting_mode", isSingleShootMode},
               {"inf_round_mode", infAmmoRound},
               {"interstitial_interval", interstitialTimer},
               {"rv_inter_delay", rvInterDelay},
               {"min_level_interstitial", minLevel},
               {"rating_popup_type", RemoteConfig::RatingPopUpText()}};
  Report("remote_config_fetched", p);
}

void EventsAndAnalytics::LogGDPRShown() {
  bp::Log::Info("[EventsAndAnalytics] GDPR_shown");
  if (!consentToAnalytics) return;
  // The event has no parameters, which the social SDK is told with nullopt and the analytics
  // service with an empty list.
  if (social) social->LogAppEvent("GDPR_shown", std::nullopt);
  try {
    if (analytics) analytics->LogEvent("GDPR_shown", {});
  } catch (const std::exception& error) {
    bp::Log::Error("[EventsAndAnalytics] GDPR_shown not sent: {}", error.what());
  }
}

void EventsAndAnalytics::LogGDPRSet() {
  // Reads the stored choices, so whoever calls this must have stored them first.
  const bool analyticsOn = GameDataX::Get(SettingsKeys::GdprAnalytics);
  Parameters p{{"gdpr_analytics", analyticsOn},
               {"gdpr_ads", GameDataX::Get(SettingsKeys::GdprAds)}};
  // Consent given back is on before the event that records it, withdrawn consent after it.
  if (analyticsOn) consentToAnalytics = true;
  Report("GDPR_set", p);
  // Either way the flag ends equal to the stored choice. On a withdrawal it is still true while
  // the event is reported and turns false here, after which Send returns at its first check.
  consentToAnalytics = analyticsOn;
}

void EventsAndAnalytics::LogInstallAttribution(const bp::sdk::AttributionRecord& a) {
  // Empty fields become "unknown", so all eight parameters are present with a non-empty text. The
  // result is a new string, not a reference into the record.
  const auto field = [](const std::string& value) { return value.empty() ? "unknown" : value; };
  Parameters p{{"adgroup", field(a.adgroup)},         {"adid", field(a.adid)},
               {"campaign", field(a.campaign)},       {"creative", field(a.creative)},
               {"network", field(a.network)},         {"clickLabel", field(a.clickLabel)},
               {"trackerName", field(a.trackerName)}, {"trackerToken", field(a.trackerToken)}};
  bp::Log::Info("{}", DebugText("attribution_changed", p));
  // The debug text above is logged whatever the consent; only the sinks depend on it.
  if (!consentToAnalytics) return;
  try {
    if (analytics) {
      analytics->LogEvent("attribution_changed", Analytics::Extensions::ToServiceParams(&p));
    }
  } catch (const std::exception& error) {
    bp::Log::Error("[EventsAndAnalytics] attribution_changed not sent: {}", error.what());
  }
  if (social) social->LogAppEvent("attribution_changed", p);
}
