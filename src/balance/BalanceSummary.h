#pragma once
// The balancing report's numbers, from the tournaments' records: by tournament number, by
// level kind, the offers, and what the measured earnings buy of the weapon catalogue.

#include <string>
#include <vector>

#include "balance/TournamentRecord.h"

namespace balance {

// Averages over the tournaments of one group (a level, a kind, the whole run).
struct GroupStats {
  int played = 0;
  int won = 0;
  double rounds = 0.0;   // per tournament
  double minutes = 0.0;  // of game time, per tournament
  double killsPerRound = 0.0;
  double deaths = 0.0;  // per tournament
  double money = 0.0;   // earned per tournament
  int offersShown = 0;
  int offersTaken = 0;

  double WinRate() const { return played > 0 ? static_cast<double>(won) / played : 0.0; }
  double TakeRate() const {
    return offersShown > 0 ? static_cast<double>(offersTaken) / offersShown : 0.0;
  }
};

struct LevelStats {
  int level = 0;
  GroupStats stats;
  // A player replays a level until he wins it: the money and minutes that costs on
  // average, and their running totals from level 1 (0 when no tournament here was won).
  double moneyToPass = 0.0;
  double minutesToPass = 0.0;
  double moneySoFar = 0.0;
  double minutesSoFar = 0.0;
};

struct KindStats {
  std::string kind;
  GroupStats stats;
};

struct WeaponPrice {
  std::string name;
  int price = 0;
  int pricesSoFar = 0;  // this and every weapon before it in the catalogue
  // The level after which the running earnings first cover pricesSoFar; 0: not within the
  // levels played.
  int affordableAfterLevel = 0;
};

struct BalanceSummary {
  GroupStats all;
  std::vector<LevelStats> levels;  // by level, those played
  std::vector<KindStats> kinds;    // by name
  std::vector<WeaponPrice> weapons;
  double moneyPerMinute = 0.0;
  // Weeks of play, at kMinutesPlayedAWeek, that the measured earnings take to buy every
  // weapon; 0 when nothing was earned.
  double weeksForEveryWeapon = 0.0;
};

// A player of this kind of game: twenty minutes a day.
inline constexpr double kMinutesPlayedAWeek = 7 * 20.0;

struct PricedWeapon {
  std::string name;
  int price = 0;
};

BalanceSummary Summarize(const std::vector<TournamentRecord>& records,
                         const std::vector<PricedWeapon>& catalogue);

}  // namespace balance
