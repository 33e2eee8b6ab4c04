/*
 * Turns the outfit file into a list whose order gives each outfit its index, looking up item names
 * in the catalogue as it goes. A bad entry ends the whole load through Fail, so callers never
 * receive a partial list.
 */
#include "content/characters/OutfitData.h"

#include <set>
#include <string>

#include "core/TextUtils.h"

namespace content {

namespace {

namespace misc = Core::Utils::tamsel::MiscUtils;

template <typename Item>
std::shared_ptr<const Item> ItemNamed(const DataEntry& entry, const std::string& field,
                                      const std::vector<StyledItem<Item>>& items) {
  const std::string name = entry.String(field);
  // Checked before the search, so that a bare slot is not reported as an unknown item.
  if (name.empty()) return nullptr;
  for (const StyledItem<Item>& styled : items) {
    if (styled.item->Name == name) return styled.item;
  }
  // Fail throws, so no return is needed after it.
  entry.Fail(field, "names \"" + name + "\", which the equipment catalogue lacks");
}

std::string ReadID(const DataEntry& entry) {
  std::string id = entry.String("id");
  return misc::IsGuidValid(id) ? id : misc::GetUniqueID();
}

}  // namespace

std::vector<std::shared_ptr<const Outfit>> LoadOutfits(const DataFile& file,
                                                       const EquipmentCatalogue& catalogue) {
  std::vector<std::shared_ptr<const Outfit>> outfits;
  std::set<std::string> ids;
  for (const DataEntry& entry : file.Root().Array("outfits", 1)) {
    auto outfit = std::make_shared<Outfit>();
    outfit->ID = ReadID(entry);
    // Insertion doubles as the duplicate test: `second` is false when the ID is already there.
    if (!ids.insert(outfit->ID).second) {
      entry.Fail("id", "repeats \"" + outfit->ID + "\" of another outfit");
    }
    // Taken before the push, so the first outfit gets 0.
    outfit->index = static_cast<int>(outfits.size());
    outfit->displayName = entry.String("name");
    if (outfit->displayName.empty()) entry.Fail("name", "must not be empty");
    outfit->nameKeyInLocalization = entry.String("nameKeyInLocalization");
    // Only `clothes` is searched for the set, so an outfit that names a football kit fails to
    // load.
    outfit->equipment = {ItemNamed(entry, "hair", catalogue.hairs),
                         ItemNamed(entry, "shade", catalogue.shades),
                         ItemNamed(entry, "clothes", catalogue.clothes)};
    outfits.push_back(std::move(outfit));
  }
  return outfits;
}

std::filesystem::path OutfitsFilePath() {
  return AssetsFolder() / "data" / "outfits.json";
}

}  // namespace content
