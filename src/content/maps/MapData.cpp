/*
 * Turns the map data file into a catalogue of maps, refusing entries that break a rule. LoadMaps
 * reads each entry into a Map through the small field readers, which report a bad value against
 * the entry and field it came from. Place then files the map by kind, either in the list of
 * shooting maps or in its minigame's single slot. Whether a needed map is absent can only be
 * judged once all entries are placed, so those checks follow the loop.
 */
#include "content/maps/MapData.h"

#include <charconv>
#include <set>

#include "content/maps/CourseBuild.h"
#include "core/LevelKinds.h"

namespace content {
namespace {

MapPalette ReadPalette(const DataEntry& entry) {
  MapPalette p;
  p.ground = ColorField(entry, "ground");
  p.track = ColorField(entry, "track");
  p.trackEdge = ColorField(entry, "trackEdge");
  p.trim = ColorField(entry, "trim");
  p.accent = ColorField(entry, "accent");
  p.accentAlt = ColorField(entry, "accentAlt");
  p.accentThird = ColorField(entry, "accentThird");
  p.foliage = ColorField(entry, "foliage");
  p.trunk = ColorField(entry, "trunk");
  p.skyTop = ColorField(entry, "skyTop");
  p.skyHorizon = ColorField(entry, "skyHorizon");
  return p;
}

// Serves both directions: ReadKind parses with it and MapKindName prints with it. A kind without a
// row here cannot be written in the data and prints as "unknown".
constexpr std::pair<MapKind, std::string_view> kMapKindNames[] = {{MapKind::Shooting, "shooting"},
                                                                  {MapKind::Football, "football"},
                                                                  {MapKind::Golf, "golf"},
                                                                  {MapKind::Pilates, "pilates"}};

std::string_view MapKindName(MapKind kind) {
  for (const auto& [slot, name] : kMapKindNames) {
    if (slot == kind) return name;
  }
  return "unknown";
}

// Gathers the names it has passed, so that a failed search can list every accepted spelling.
// Nothing is returned after Fail, so this relies on Fail not coming back.
MapKind ReadKind(const DataEntry& entry) {
  const std::string kind = entry.String("kind");
  std::string known;
  for (const auto& [slot, name] : kMapKindNames) {
    if (kind == name) return slot;
    known += (known.empty() ? "" : ", ") + std::string(name);
  }
  entry.Fail("kind", "must be one of " + known + ", not \"" + kind + "\"");
}

const CourseBuilder& ReadBuilder(const DataEntry& entry) {
  const std::string name = entry.String("builder");
  if (const CourseBuilder* builder = FindCourseBuilder(name)) return *builder;
  std::string known;
  for (const CourseBuilder& builder : CourseBuilders()) {
    known += (known.empty() ? "" : ", ") + std::string(builder.name);
  }
  entry.Fail("builder", "names no course builder: \"" + name + "\" (known: " + known + ")");
}

Map ReadMap(const DataEntry& entry) {
  Map map;
  map.name = entry.String("name");
  map.nameInAnalytics = entry.String("nameInAnalytics");
  if (map.nameInAnalytics.empty()) entry.Fail("nameInAnalytics", "must not be empty");
  map.hasSpecialName = entry.Bool("hasSpecialName");
  map.mapLength = entry.Float("mapLength");
  // Negating the in-range test also rejects NaN, which fails both comparisons. The message spells
  // the bounds out, so it must change together with the constants.
  if (!(map.mapLength >= kMinMapLength && map.mapLength <= kMaxMapLength)) {
    entry.Fail("mapLength", "must be between 30 and 40 metres");
  }
  map.kind = ReadKind(entry);
  const CourseBuilder& builder = ReadBuilder(entry);
  map.builder = std::string(builder.name);
  map.palette = ReadPalette(entry.Object("palette"));
  // Comes last because the template is built from the palette, length and kind read above.
  map.objectTemplate = CourseTemplate(builder, map.palette, map.mapLength, map.kind);
  return map;
}

void Place(MapCatalog& catalog, Map map, const DataEntry& entry) {
  if (map.kind == MapKind::Shooting) {
    catalog.maps.push_back(std::move(map));
    return;
  }
  const MapKind slot = map.kind;
  // emplace leaves an existing key alone, so a second golf map fails here instead of replacing the
  // first.
  if (!catalog.ownMaps.emplace(slot, std::move(map)).second) {
    entry.Fail("kind", "repeats a minigame that already has its map");
  }
}

}  // namespace

// Accepts exactly '#' and six hex digits: "#2EC46B" gives 0x2EC46B. On failure `color` is left
// untouched.
bool ParseHexColor(const std::string& text, bp::Color& color) {
  if (text.size() != 7 || text[0] != '#') return false;
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data() + 1, end, rgb, 16);
  // from_chars stops at the first non-hex character without an error: "#12G456" yields 0x12 with
  // `last` at the G, which only the comparison with `end` catches.
  if (error != std::errc() || last != end) return false;
  color = bp::Color::Hex(rgb);
  return true;
}

bp::Color ColorField(const DataEntry& entry, const std::string& field) {
  bp::Color color;
  if (!ParseHexColor(entry.String(field), color)) {
    entry.Fail(field, "must be a colour written \"#RRGGBB\"");
  }
  return color;
}

MapCatalog LoadMaps(const DataFile& file) {
  MapCatalog catalog;
  std::set<std::string> analyticsNames;
  for (const DataEntry& entry : file.Root().Array("maps", 1)) {
    Map map = ReadMap(entry);
    // Must run before Place, which takes the map's contents away.
    if (!analyticsNames.insert(map.nameInAnalytics).second) {
      entry.Fail("nameInAnalytics", "repeats \"" + map.nameInAnalytics + "\" of another map");
    }
    Place(catalog, std::move(map), entry);
  }
  if (catalog.maps.empty()) file.Root().Fail("maps", "must hold at least one shooting map");
  // Without its own map a minigame level would play on a shooting course.
  for (const auto& level : MainGame::Management::LevelKinds()) {
    // Shooting maps never enter ownMaps; the check above has already covered them.
    if (level.mapSlot == MapKind::Shooting || catalog.ownMaps.contains(level.mapSlot)) continue;
    file.Root().Fail("maps", "has no " + std::string(MapKindName(level.mapSlot)) + " map");
  }
  return catalog;
}

MapCatalog LoadMaps() {
  return LoadMaps(DataFile::Load(MapsFilePath()));
}

std::filesystem::path MapsFilePath() {
  return AssetsFolder() / "data" / "maps.json";
}

}  // namespace content
