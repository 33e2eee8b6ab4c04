#pragma once
// Reads the per-tournament level data (assets/data/levels.json). Equipment is named by
// its position in the catalogue of the character rig. A bad entry throws
// content::DataError naming the file, the entry and the field.

#include <vector>

#include "core/DataFile.h"
#include "tournament/LevelData.h"

struct EquipmentCatalogue {
  std::vector<Equippable::HairPtr> hairs;
  std::vector<Equippable::ShadePtr> shades;
  std::vector<Equippable::ClothSetPtr> clothes;
};

std::vector<LevelData> LoadLevelData(const content::DataFile& file,
                                     const EquipmentCatalogue& catalogue);
