/*
 * Turns a run's records into the report's figures by summing each group first and dividing
 * afterwards. Summarize adds each record to the whole run's sums and to its kind's, and ByLevel
 * groups the records again by level. Order matters after that: PricesAgainst needs the running
 * money that ByLevel puts in its rows, and the weeks figure needs the last cumulative price and
 * the money per minute.
 */
#include "balance/BalanceSummary.h"

#include <map>

namespace balance {

namespace {

// Running sums, turned into averages once the group is complete.
struct GroupSums {
  GroupStats stats;
  double rounds = 0.0;
  double seconds = 0.0;
  double kills = 0.0;
  double deaths = 0.0;
  double money = 0.0;

  void Add(const TournamentRecord& r) {
    stats.played += 1;
    stats.won += r.won ? 1 : 0;
    rounds += r.rounds;
    seconds += r.tally.seconds;
    kills += r.kills;
    deaths += r.tally.deaths;
    money += r.tally.moneyEarned;
    stats.offersShown += r.tally.offersShown;
    stats.offersTaken += r.tally.offersTaken;
  }

  GroupStats Averages() const {
    GroupStats out = stats;
    if (out.played == 0) return out;
    const double n = out.played;
    out.rounds = rounds / n;
    out.minutes = seconds / 60.0 / n;
    // Divides by the group's rounds rather than averaging each tournament's rate, so long
    // tournaments weigh more: 4 kills in 2 rounds and 1 kill in 8 give 5 / 10 = 0.5.
    out.killsPerRound = rounds > 0.0 ? kills / rounds : 0.0;
    out.deaths = deaths / n;
    out.money = money / n;
    return out;
  }
};

std::vector<LevelStats> ByLevel(const std::vector<TournamentRecord>& records) {
  std::map<int, GroupSums> sums;
  for (const TournamentRecord& r : records) sums[r.Level()].Add(r);
  std::vector<LevelStats> levels;
  double money = 0.0;
  double minutes = 0.0;
  for (const auto& [level, group] : sums) {
    LevelStats row{level, group.Averages()};
    if (row.stats.won > 0) {
      // A win rate p takes 1 / p tries on average: at 100 money a try and a rate of 0.25, passing
      // the level earns 400. A level without a win skips the division and adds nothing to the
      // running totals.
      row.moneyToPass = row.stats.money / row.stats.WinRate();
      row.minutesToPass = row.stats.minutes / row.stats.WinRate();
    }
    money += row.moneyToPass;
    minutes += row.minutesToPass;
    row.moneySoFar = money;
    row.minutesSoFar = minutes;
    levels.push_back(row);
  }
  return levels;
}

std::vector<WeaponPrice> PricesAgainst(const std::vector<PricedWeapon>& catalogue,
                                       const std::vector<LevelStats>& levels) {
  std::vector<WeaponPrice> weapons;
  int sum = 0;
  for (const PricedWeapon& weapon : catalogue) {
    sum += weapon.price;
    WeaponPrice row{weapon.name, weapon.price, sum, 0};
    // The rows come from a map in ascending level order, so the first match is the earliest level.
    for (const LevelStats& level : levels) {
      if (level.moneySoFar >= sum) {
        row.affordableAfterLevel = level.level;
        break;
      }
    }
    weapons.push_back(row);
  }
  return weapons;
}

}  // namespace

BalanceSummary Summarize(const std::vector<TournamentRecord>& records,
                         const std::vector<PricedWeapon>& catalogue) {
  BalanceSummary summary;
  GroupSums all;
  std::map<std::string, GroupSums> kinds;
  for (const TournamentRecord& r : records) {
    all.Add(r);
    kinds[r.tally.kind].Add(r);
  }
  summary.all = all.Averages();
  for (const auto& [kind, group] : kinds) summary.kinds.push_back({kind, group.Averages()});
  summary.levels = ByLevel(records);
  summary.weapons = PricesAgainst(catalogue, summary.levels);
  if (all.seconds > 0.0) summary.moneyPerMinute = all.money / (all.seconds / 60.0);
  const int everyWeapon = summary.weapons.empty() ? 0 : summary.weapons.back().pricesSoFar;
  if (summary.moneyPerMinute > 0.0) {
    summary.weeksForEveryWeapon = everyWeapon / summary.moneyPerMinute / kMinutesPlayedAWeek;
  }
  return summary;
}

}  // namespace balance
