/*
 * Turns the maps file into a MapCatalog, one entry at a time: an entry is read and checked in
 * full, its analytics name is tested for repeats, and the map is then filed by kind. Shooting maps
 * gather in a list, while each minigame has a single slot. Once the entries are done, the catalog
 * itself is checked for gaps. A failure at any step abandons the whole load, so callers get a
 * complete catalog or none.
 */
#include "content/maps/MapData.h"

#include <charconv>
#include <set>

#include "content/maps/CourseBuild.h"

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

// Matches exactly, so "Golf" is refused. Fail throws, which is why no return follows it.
MapKind ReadKind(const DataEntry& entry) {
  const std::string kind = entry.String("kind");
  if (kind == "shooting") return MapKind::Shooting;
  if (kind == "football") return MapKind::Football;
  if (kind == "golf") return MapKind::Golf;
  if (kind == "pilates") return MapKind::Pilates;
  entry.Fail("kind", "must be one of shooting, football, golf, pilates, not \"" + kind + "\"");
}

const CourseBuilder& ReadBuilder(const DataEntry& entry) {
  const std::string name = entry.String("builder");
  if (const CourseBuilder* builder = FindCourseBuilder(name)) return *builder;
  // Reached just when the lookup found nothing: gathers the known names, separated by commas, so
  // that the error shows what could have been written.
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
  // Both limits are allowed. Asking for the good range and negating it also refuses NaN, which
  // would slip through a pair of "too small" and "too large" tests.
  if (!(map.mapLength >= kMinMapLength && map.mapLength <= kMaxMapLength)) {
    entry.Fail("mapLength", "must be between 30 and 40 metres");
  }
  map.kind = ReadKind(entry);
  const CourseBuilder& builder = ReadBuilder(entry);
  map.builder = std::string(builder.name);
  map.palette = ReadPalette(entry.Object("palette"));
  // Comes last because the template is made from the builder, palette, length and kind read above.
  map.objectTemplate = CourseTemplate(builder, map.palette, map.mapLength, map.kind);
  return map;
}

// Takes the map by value and moves it into its place. The entry comes along just so that a second
// map for one minigame can be reported against the entry that repeats it.
void Place(MapCatalog& catalog, Map map, const DataEntry& entry) {
  std::optional<Map>* slot = nullptr;
  switch (map.kind) {
    case MapKind::Shooting:
      catalog.maps.push_back(std::move(map));
      return;
    case MapKind::Football:
      slot = &catalog.footballMap;
      break;
    case MapKind::Golf:
      slot = &catalog.golfMap;
      break;
    case MapKind::Pilates:
      slot = &catalog.pilatesMap;
      break;
  }
  if (slot->has_value()) entry.Fail("kind", "repeats a minigame that already has its map");
  *slot = std::move(map);
}

}  // namespace

bool ParseHexColor(const std::string& text, bp::Color& color) {
  // Six digits after the '#', no short form and no alpha: "#FFF" fails here on its length.
  if (text.size() != 7 || text[0] != '#') return false;
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data() + 1, end, rgb, 16);
  // Parsing stops at the first character that is not a hex digit, so "#12G456" reads 0x12 without
  // an error; comparing with the end is what rejects it. On failure the caller's colour is left as
  // it was.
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
    // Must run before Place, which moves the map and its name away.
    if (!analyticsNames.insert(map.nameInAnalytics).second) {
      entry.Fail("nameInAnalytics", "repeats \"" + map.nameInAnalytics + "\" of another map");
    }
    Place(catalog, std::move(map), entry);
  }
  // A file holding nothing but minigame maps gets this far, yet would leave the rotation empty.
  if (catalog.maps.empty()) file.Root().Fail("maps", "must hold at least one shooting map");
  // Without its own map a minigame level would play on a shooting course.
  const std::pair<const std::optional<Map>*, const char*> minigames[] = {
      {&catalog.footballMap, "football"},
      {&catalog.golfMap, "golf"},
      {&catalog.pilatesMap, "pilates"}};
  for (const auto& [slot, kind] : minigames) {
    if (!slot->has_value()) file.Root().Fail("maps", std::string("has no ") + kind + " map");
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
