/*
 * Maps each statistic to its float key and reads or writes it through GameDataX, so the store must
 * be set before any call. The two KeyOf overloads pick the key by enum type.
 */
#include "progress/PlayerStats.h"

#include "progress/GameDataX.h"

namespace Core::Statistics {
namespace {

const SettingsKeys::Key<float>& KeyOf(PlayerStat stat) {
  switch (stat) {
    case PlayerStat::Kill:
      return SettingsKeys::KillStatistic;
    case PlayerStat::Death:
      return SettingsKeys::DeathStatistic;
    case PlayerStat::Win:
      return SettingsKeys::WinStatistic;
  }
  // Reached only by a value outside the enum, such as a cast 7, which then counts as Kill. Leaving
  // out a default case lets compilers warn about an unhandled enumerator.
  return SettingsKeys::KillStatistic;
}

const SettingsKeys::Key<float>& KeyOf(StatisticEntry entry) {
  switch (entry) {
    case StatisticEntry::Level:
      return SettingsKeys::LevelStatistic;
  }
  return SettingsKeys::LevelStatistic;
}

}  // namespace

void Statistics::PlayerStats::Increase(PlayerStat stat, float addition) {
  // A read followed by a separate write, with no clamping in between; a negative addition lowers
  // the counter.
  GameDataX::Set(KeyOf(stat), GameDataX::Get(KeyOf(stat)) + addition);
}
float Statistics::PlayerStats::Get(PlayerStat stat) {
  return GameDataX::Get(KeyOf(stat));
}
void Statistics::PlayerStats::Set(PlayerStat stat, float amount) {
  GameDataX::Set(KeyOf(stat), amount);
}

void Statistics::Increase(StatisticEntry entry, float addition) {
  GameDataX::Set(KeyOf(entry), GameDataX::Get(KeyOf(entry)) + addition);
}
float Statistics::Get(StatisticEntry entry) {
  return GameDataX::Get(KeyOf(entry));
}
void Statistics::Set(StatisticEntry entry, float amount) {
  GameDataX::Set(KeyOf(entry), amount);
}

}  // namespace Core::Statistics
