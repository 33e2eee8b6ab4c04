/*
 * Turns the level file into LevelData records, checking each value before it is stored. Equipment
 * positions become catalogue pointers through Pick, and number ranges pass through RangeOf with
 * their allowed limits. Entries keep the order of the file, which matters because the level data
 * manager picks them by the number of games won.
 */
#include "tournament/LevelDataFile.h"

#include <string>
#include <string_view>

#include "core/PlayableRanges.h"

namespace {

// Keeps the order and any repeats of the listed positions; an item listed twice takes two places
// in the result and so is drawn more often.
template <typename Item>
std::vector<Item> Pick(const content::DataEntry& level, const std::string& field,
                       const std::vector<Item>& catalogue) {
  std::vector<Item> picked;
  for (int position : level.IntArray(field, 1)) {
    // A catalogue of three items accepts 0 to 2. The negative test comes first, because the cast
    // to an unsigned index would turn -1 into a huge number.
    if (position < 0 || position >= static_cast<int>(catalogue.size())) {
      level.Fail(field, "holds " + std::to_string(position) + ", outside the catalogue of " +
                            std::to_string(catalogue.size()));
    }
    picked.push_back(catalogue[static_cast<std::size_t>(position)]);
  }
  return picked;
}

// Copies the file reader's range type into the game's own type of the same name, once the limits
// and unit have been handed to the reader.
FloatRange RangeOf(const content::DataEntry& level, const std::string& field,
                   content::FloatRange allowed, std::string_view unit) {
  const content::FloatRange range = level.Range(field, allowed, unit);
  return {range.min, range.max};
}

}  // namespace

std::vector<LevelData> LoadLevelData(const content::DataFile& file,
                                     const EquipmentCatalogue& catalogue) {
  std::vector<LevelData> levels;
  for (const content::DataEntry& entry : file.Root().Array("levels", 1)) {
    LevelData level;
    const int type = entry.Int("shootingType");
    // Checked before the cast, which would accept an integer that names no enumerator.
    if (type != 0 && type != 1) entry.Fail("shootingType", "must be 0 (single) or 1 (multi)");
    level.shootingType = static_cast<ShootingType>(type);
    CharacterData& data = level.characterData;
    data.hairs = Pick(entry, "hairs", catalogue.hairs);
    data.shades = Pick(entry, "shades", catalogue.shades);
    data.clothes = Pick(entry, "clothes", catalogue.clothes);
    data.shootingIntervalRange =
        RangeOf(entry, "shootingIntervalRange", content::kShotIntervals, "seconds");
    data.movementSpeedRange = RangeOf(entry, "movementSpeedRange", content::kRunnerSpeeds, "m/s");
    data.movementSpeedRangeForAIShooting =
        RangeOf(entry, "movementSpeedRangeForAIShooting", content::kRunnerSpeeds, "m/s");
    levels.push_back(std::move(level));
  }
  return levels;
}
