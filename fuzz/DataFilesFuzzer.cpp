// Any text as one of the data files in assets/data: loading either gives the game its data or
// throws DataError with its one-line message. Any other exception, a hang or a crash is a
// fault (start-up only catches DataError). The first byte picks the file.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/maps/MapData.h"
#include "content/scenes/GameData.h"
#include "content/weapons/WeaponData.h"
#include "core/DataFile.h"
#include "platform/engine/Log.h"
#include "tournament/LevelDataFile.h"
#include "tournament/TuningFiles.h"

namespace {

using content::DataFile;

struct Loader {
  const char* name;
  std::function<void(const DataFile&)> load;
};

const std::vector<Loader>& Loaders() {
  static const EquipmentCatalogue equipment = content::scenes::CharacterEquipment();
  static const std::vector<Loader> loaders = {
      {"maps.json", [](const DataFile& file) { content::LoadMaps(file); }},
      {"weapons.json", [](const DataFile& file) { content::LoadWeapons(file); }},
      {"levels.json", [](const DataFile& file) { LoadLevelData(file, equipment); }},
      {"difficulties.json", [](const DataFile& file) { LoadDifficulties(file); }},
      {"rewards.json", [](const DataFile& file) { LoadRewards(file); }},
      {"powerups.json", [](const DataFile& file) { LoadPowerUps(file); }},
  };
  return loaders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  bp::Log::ClearSinks();
  const Loader& loader = Loaders()[data[0] % Loaders().size()];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    loader.load(DataFile::Parse(loader.name, text));
  } catch (const content::DataError&) {
  }
  return 0;
}
