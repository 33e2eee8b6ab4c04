#pragma once
// Lifetime counters of the player, kept as floats in the settings store under the name of
// each counter ("Kill", "Death", "Win"; "Level").

namespace Core::Statistics {

enum class PlayerStat { Kill = 0, Death = 1, Win = 2 };
enum class StatisticEntry { Level = 0 };

class Statistics {
 public:
  class PlayerStats {
   public:
    static void Increase(PlayerStat stat, float addition);
    static float Get(PlayerStat stat);
    static void Set(PlayerStat stat, float amount);
  };

  static void Increase(StatisticEntry entry, float addition);
  static float Get(StatisticEntry entry);
  static void Set(StatisticEntry entry, float amount);
};

}  // namespace Core::Statistics
