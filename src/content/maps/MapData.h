#pragma once
// assets/data/maps.json: the shooting rotation and the minigames' own maps. Loading
// checks every field and that each map names a known course builder; a bad file throws
// DataError naming the file, the entry and the field.

#include <filesystem>
#include <map>
#include <vector>

#include "core/DataFile.h"
#include "core/Map.h"

namespace content {

// A course is designed for a finish this far along +Z, in metres.
inline constexpr float kMinMapLength = 30.0f;
inline constexpr float kMaxMapLength = 40.0f;

struct MapCatalog {
  std::vector<Map> maps;  // the shooting rotation, in file order; never empty
  // The minigames' own maps, one for each slot a level kind plays on.
  std::map<MapKind, Map> ownMaps;
};

MapCatalog LoadMaps(const DataFile& file);
// From the assets folder.
MapCatalog LoadMaps();
std::filesystem::path MapsFilePath();

// "#RRGGBB" as a colour; false for anything else.
bool ParseHexColor(const std::string& text, bp::Color& color);
// The entry's "#RRGGBB" field; anything else fails the entry, naming the field.
bp::Color ColorField(const DataEntry& entry, const std::string& field);

}  // namespace content
