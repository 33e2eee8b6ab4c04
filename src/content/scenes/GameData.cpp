/*
 * Gathers the asset files into one GameData value and strips the styling from the wardrobe's
 * entries, so that the game's side receives plain shared items.
 */
#include "content/scenes/GameData.h"

#include "content/characters/EquipmentCatalogue.h"
#include "content/characters/OutfitData.h"
#include "content/props/PartyHouseModels.h"
#include "tournament/TuningFiles.h"

namespace content::scenes {

namespace {

// Keeps the order of the styled list, because levels.json names items by position: entry 2 here
// must stay entry 2 there. The items are shared with the catalogue, not cloned.
template <typename Item>
std::vector<std::shared_ptr<const Item>> ItemsOf(const std::vector<StyledItem<Item>>& styled) {
  std::vector<std::shared_ptr<const Item>> items;
  for (const StyledItem<Item>& entry : styled) items.push_back(entry.item);
  return items;
}

}  // namespace

::EquipmentCatalogue CharacterEquipment() {
  const content::EquipmentCatalogue& wardrobe = Catalogue();
  return {ItemsOf(wardrobe.hairs), ItemsOf(wardrobe.shades), ItemsOf(wardrobe.clothes)};
}

GameData LoadGameData() {
  GameData data;
  data.maps = LoadMaps();
  data.weapons = LoadWeapons(DataFile::Load(WeaponsFilePath()));
  data.equipment = CharacterEquipment();
  data.specialClothes.footballClothes = ItemsOf(Catalogue().footballKits);
  data.outfits = LoadOutfits(DataFile::Load(OutfitsFilePath()), Catalogue());
  // Needs data.equipment, so it must stay below the line that fills it; run earlier, it would look
  // up positions in empty lists.
  data.levels =
      LoadLevelData(DataFile::Load(AssetsFolder() / "data" / "levels.json"), data.equipment);
  data.aiNames = LoadTextFile(AssetsFolder() / "text" / "ai_names.txt");
  data.difficulties =
      LoadDifficulties(DataFile::Load(AssetsFolder() / "data" / "difficulties.json"));
  data.rewards = LoadRewards(DataFile::Load(AssetsFolder() / "data" / "rewards.json"));
  data.propCosts =
      LoadPropCosts(DataFile::Load(AssetsFolder() / "data" / "props.json"), kMaxPropLevel);
  data.powerUps = LoadPowerUps(DataFile::Load(AssetsFolder() / "data" / "powerups.json"));
  return data;
}

}  // namespace content::scenes
