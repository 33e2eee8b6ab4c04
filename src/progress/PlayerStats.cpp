/*
 * Turns each counter into a settings key by its text name and reads or writes it through
 * GameDataX. Nothing is cached here, so an increase is a read of the stored total followed by a
 * write of the sum.
 */
#include "progress/PlayerStats.h"

#include "progress/GameDataX.h"

namespace Core::Statistics {
namespace {

float Read(std::string_view name) {
  return GameDataX::Get(SettingsKeys::LifetimeStatistic(name));
}
void Write(std::string_view name, float amount) {
  GameDataX::Set(SettingsKeys::LifetimeStatistic(name), amount);
}

}  // namespace

std::string_view KeyOf(PlayerStat stat) {
  switch (stat) {
    case PlayerStat::Kill:
      return "Kill";
    case PlayerStat::Death:
      return "Death";
    case PlayerStat::Win:
      return "Win";
  }
  // Reached only by a value cast from outside the enum, which then counts as a kill.
  return "Kill";
}

std::string_view KeyOf(StatisticEntry entry) {
  switch (entry) {
    case StatisticEntry::Level:
      return "Level";
  }
  return "Level";
}

void Statistics::PlayerStats::Increase(PlayerStat stat, float addition) {
  // A stored 4 and an addition of 1 write 5.
  Write(KeyOf(stat), Read(KeyOf(stat)) + addition);
}
float Statistics::PlayerStats::Get(PlayerStat stat) {
  return Read(KeyOf(stat));
}
void Statistics::PlayerStats::Set(PlayerStat stat, float amount) {
  Write(KeyOf(stat), amount);
}

void Statistics::Increase(StatisticEntry entry, float addition) {
  Write(KeyOf(entry), Read(KeyOf(entry)) + addition);
}
float Statistics::Get(StatisticEntry entry) {
  return Read(KeyOf(entry));
}
void Statistics::Set(StatisticEntry entry, float amount) {
  Write(KeyOf(entry), amount);
}

}  // namespace Core::Statistics
