#include "content/scenes/GameData.h"

#include <fmt/format.h>

#include "tournament/NamesAsset.h"

namespace content::scenes {

namespace {
// Enough of each for ten characters that all look different.
constexpr int kItemsPerKind = 10;

template <typename Item>
std::vector<std::shared_ptr<const Item>> Items(const char* kind) {
  std::vector<std::shared_ptr<const Item>> items;
  for (int i = 0; i < kItemsPerKind; ++i) {
    auto item = std::make_shared<Item>();
    item->ID = fmt::format("{}_{}", kind, i);
    item->Name = item->ID;
    items.push_back(std::move(item));
  }
  return items;
}
}  // namespace

EquipmentCatalogue CharacterEquipment() {
  // Named slots; the character rig dresses each with its model.
  return {Items<Equippable::Hair>("hair"), Items<Equippable::Shade>("shade"),
          Items<Equippable::ClothSet>("clothes")};
}

GameData LoadGameData() {
  GameData data;
  data.maps = LoadMaps();
  data.equipment = CharacterEquipment();
  data.levels =
      LoadLevelData(DataFile::Load(AssetsFolder() / "data" / "levels.json"), data.equipment);
  data.aiNames = NamesAsset::ReadText(AssetsFolder() / "text" / "ai_names.txt");
  return data;
}

}  // namespace content::scenes
