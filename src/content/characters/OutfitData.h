#pragma once
// assets/data/outfits.json: the outfit catalogue in unlock order. Each outfit names a hair
// style, a pair of shades and a clothes set of the equipment catalogue by name (an empty
// name leaves the slot bare) and carries a fixed GUID. An id that is not a GUID gets a new
// one at every start. A missing field, an unknown item or a repeated GUID throws DataError
// naming the file, the entry and the field.

#include <filesystem>
#include <memory>
#include <vector>

#include "content/characters/EquipmentCatalogue.h"
#include "core/DataFile.h"
#include "progress/Outfit.h"

namespace content {

std::vector<std::shared_ptr<const Outfit>> LoadOutfits(const DataFile& file,
                                                       const EquipmentCatalogue& catalogue);
std::filesystem::path OutfitsFilePath();

}  // namespace content
