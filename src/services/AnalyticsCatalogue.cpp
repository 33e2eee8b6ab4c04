// The offer, shop and menu events of the catalogue.

#include "platform/engine/Log.h"
#include "progress/RemoteConfig.h"
#include "services/AnalyticsParts.h"
#include "services/EventsAndAnalytics.h"

using analytics_parts::AddStatistics;
using bp::sdk::Parameters;

// The events built in this file all leave through here, so the debug log shows the same name and
// parameters that are handed to Send, and shows them first.
void EventsAndAnalytics::Report(const std::string& name, const Parameters& parameters) {
  bp::Log::Info("{}", analytics_parts::DebugText(name, parameters));
  Send(name, parameters);
}

// Shared body of the revive, skip-level and end-of-game ammo offers. Twelve parameters are always
// present: four about the round, the five of the statistics block and three about the player's
// situation. Each flag adds one more, so a revive click carries thirteen, with "minigame" in
// front.
void EventsAndAnalytics::SendOffer(const std::string& name, const RoundValues& v,
                                   bool withMinigame, bool withInfRoundMode) {
  Parameters p;
  if (withMinigame) p.push_back({"minigame", v.minigame});
  p.push_back({"level", v.level});
  p.push_back({"round", v.roundOrder});
  p.push_back({"map_name", v.mapName});
  p.push_back({"timer", v.duration});
  AddStatistics(p, v);
  p.push_back({"resurrection_count", v.resurrectionCount});
  p.push_back({"ai_players_remaining", v.playersRemaining});
  p.push_back({"shooting_mode", v.isSingleShootMode});
  // Read from the remote configuration at the moment of sending, not from the round's values, so
  // it reflects the setting in force when the player clicks.
  if (withInfRoundMode) p.push_back({"inf_round_mode", RemoteConfig::AmmoInfRoundText()});
  Report(name, p);
}

void EventsAndAnalytics::LogClickedReviveEvent(const RoundValues& v) {
  SendOffer("clicked_resurrect_button", v, true, false);
}

void EventsAndAnalytics::LogClickedSkipReviveEvent(const RoundValues& v) {
  SendOffer("clicked_skip_resurrection", v, true, false);
}

void EventsAndAnalytics::LogClickedSkipLevelEvent(const RoundValues& v) {
  SendOffer("clicked_skip_level", v, true, false);
}

void EventsAndAnalytics::LogClickedSkipSkipLevelEvent(const RoundValues& v) {
  SendOffer("clicked_skip_skip_level", v, true, false);
}

// Of the offers sent through SendOffer, this one alone carries "inf_round_mode"; it leaves
// "minigame" out.
void EventsAndAnalytics::LogClickedEndGameGetInfiniteAmmoEvent(const RoundValues& v) {
  SendOffer("clicked_get_infinite_ammo_on_ammo_ran_out", v, false, true);
}

// Neither flag is set, so this event has just the twelve common parameters and, unlike its
// accepting counterpart, no "inf_round_mode".
void EventsAndAnalytics::LogClickedEndGameSkipInfiniteAmmoEvent(const RoundValues& v) {
  SendOffer("skipped_infinite_ammo_on_ammo_ran_out", v, false, false);
}

// Built by hand instead of through SendOffer because its set is smaller: level, round, timer and
// remaining players are absent, and the map name comes before the statistics.
void EventsAndAnalytics::LogClickedX3Multiplier(const RoundValues& v) {
  Parameters p{{"map_name", v.mapName}};
  AddStatistics(p, v);
  p.push_back({"resurrection_count", v.resurrectionCount});
  p.push_back({"shooting_mode", v.isSingleShootMode});
  Report("clicked_get_x3_level_end_multiplier", p);
}

// Shared body of the two weapon events that have a price, so a purchase with money and a rewarded
// claim carry identical parameters and differ only in the event name. A parameter added here
// reaches both.
void EventsAndAnalytics::SendWeapon(const std::string& name, const RoundValues& statistics,
                                    const std::string& weaponName, int weaponCost,
                                    int weaponIndex) {
  Parameters p;
  AddStatistics(p, statistics);
  p.push_back({"weapon_name", weaponName});
  p.push_back({"weapon_cost", weaponCost});
  p.push_back({"weapon_index", weaponIndex});
  p.push_back({"shooting_mode", statistics.isSingleShootMode});
  Report(name, p);
}

void EventsAndAnalytics::LogWeaponBoughtEvent(const RoundValues& statistics,
                                              const std::string& weaponName, int weaponCost,
                                              int weaponIndex) {
  SendWeapon("bought_weapon_with_money", statistics, weaponName, weaponCost, weaponIndex);
}

void EventsAndAnalytics::LogClickedGetRewardedWeaponEvent(const RoundValues& statistics,
                                                          const std::string& weaponName,
                                                          int weaponCost, int weaponIndex) {
  SendWeapon("clicked_get_rewarded_weapon", statistics, weaponName, weaponCost, weaponIndex);
}

// Does not use SendWeapon, since a trial passes neither cost nor index.
void EventsAndAnalytics::LogClickedTryWeaponEvent(const RoundValues& statistics,
                                                  const std::string& weaponName) {
  Parameters p;
  AddStatistics(p, statistics);
  // An empty name is sent as the text "None", so the parameter is present with a readable value
  // even when no weapon was given.
  p.push_back({"weapon_name", weaponName.empty() ? std::string("None") : weaponName});
  p.push_back({"shooting_mode", statistics.isSingleShootMode});
  Report("clicked_try_weapon", p);
}

void EventsAndAnalytics::LogClickedGetShieldEvent(const RoundValues& statistics) {
  Parameters p;
  AddStatistics(p, statistics);
  p.push_back({"shooting_mode", statistics.isSingleShootMode});
  Report("clicked_get_shield", p);
}

// Sends the statistics block alone, without the "shooting_mode" that the shield and weapon events
// add.
void EventsAndAnalytics::LogClickedGetInfiniteAmmoEvent(const RoundValues& statistics) {
  Parameters p;
  AddStatistics(p, statistics);
  Report("clicked_infinite_ammo", p);
}

// One event name covers outfits unlocked in the menu and elsewhere; "in_menu" is what tells the
// two apart in reports.
void EventsAndAnalytics::LogClickedUnlockOutfitWithRV(const RoundValues& statistics,
                                                      const std::string& outfitName,
                                                      int outfitIndex, bool inMenu) {
  Parameters p;
  AddStatistics(p, statistics);
  p.push_back({"outfit_name", outfitName});
  p.push_back({"outfit_index", outfitIndex});
  p.push_back({"shooting_mode", statistics.isSingleShootMode});
  p.push_back({"in_menu", inMenu});
  Report("clicked_get_rewarded_outfit", p);
}

// Takes just the length, so the name the player typed never reaches the log or the analytics
// through this event.
void EventsAndAnalytics::LogNameEnteredEvent(int characterCount) {
  Report("name_entered", {{"character_count", characterCount}});
}

// Common form of the settings toggles: a single "new_value" holding the state after the switch,
// not the one before it.
void EventsAndAnalytics::SendSwitch(const std::string& name, bool newValue) {
  Report(name, {{"new_value", newValue}});
}

void EventsAndAnalytics::LogSoundSwitchedEvent(bool newValue) {
  SendSwitch("sound_switched", newValue);
}

void EventsAndAnalytics::LogHapticSwitchedEvent(bool newValue) {
  SendSwitch("haptic_switched", newValue);
}

void EventsAndAnalytics::LogControlsInvertedEvent(bool newValue) {
  SendSwitch("controls_inverted", newValue);
}
