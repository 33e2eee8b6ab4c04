#pragma once
// The editor data the scenes are built from, read once at start-up. A bad file throws
// content::DataError naming the file, the entry and the field, which stops start-up.

#include <string>
#include <vector>

#include "characters/Difficulty.h"
#include "content/maps/MapData.h"
#include "content/weapons/WeaponData.h"
#include "progress/Outfit.h"
#include "tournament/LevelData.h"
#include "tournament/LevelDataFile.h"
#include "tournament/PartyHouseData.h"
#include "tournament/ProgressManager.h"
#include "tournament/TuningFiles.h"

namespace content::scenes {

struct GameData {
  MapCatalog maps;
  WeaponCatalog weapons;
  EquipmentCatalogue equipment;
  SpecialClothes specialClothes;
  std::vector<std::shared_ptr<const Outfit>> outfits;  // unlock order
  PropCosts propCosts;                                 // by prop type
  std::vector<LevelData> levels;
  std::string aiNames;  // the names text, one per line
  std::vector<Difficulty> difficulties;
  std::vector<LevelEndReward> rewards;
  PowerUps powerUps;
};

// From the assets folder.
GameData LoadGameData();

// The hairs, shades and clothes sets that levels.json names by position.
EquipmentCatalogue CharacterEquipment();

}  // namespace content::scenes
