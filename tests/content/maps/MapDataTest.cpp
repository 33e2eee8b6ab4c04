/*
 * Checks the loading of the maps file: the shipped one must give a usable catalogue, and damaged
 * copies must be refused with a message naming the entry and field. Each damaged case edits the
 * shipped JSON in memory and sends it through the same parser, so only the edited part can be at
 * fault. The remaining tests cover how maps are split between the rotation and the minigames, and
 * how colours are read.
 */
#include <gtest/gtest.h>

#include "content/maps/MapData.h"
#include "support/BrokenDataFile.h"

namespace content {
namespace {

// Returned as raw JSON and by value, so a case can spoil its copy without touching the file or the
// other cases.
nlohmann::json ShippedMaps() {
  return bp::test::ReadShippedJson(MapsFilePath());
}

// The JSON is turned back into text so that the real parser runs. The name given here is the one
// the expected messages begin with.
MapCatalog Load(const nlohmann::json& json) {
  return LoadMaps(DataFile::Parse("maps.json", json.dump()));
}

// The tests that pick a shooting map by index 0 to 2 rely on there being at least three.
TEST(MapDataTest, ShippedFileHoldsThreeDistinctShootingMaps) {
  const MapCatalog catalog = LoadMaps();
  ASSERT_GE(catalog.maps.size(), 3u);
  for (const Map& map : catalog.maps) {
    EXPECT_FALSE(map.nameInAnalytics.empty());
    EXPECT_GE(map.mapLength, kMinMapLength) << map.name;
    EXPECT_LE(map.mapLength, kMaxMapLength) << map.name;
    EXPECT_TRUE(map.objectTemplate) << map.name;
  }
  // Only neighbouring maps are compared, so the first and third could share a builder and still
  // pass.
  EXPECT_NE(catalog.maps[0].builder, catalog.maps[1].builder);
  EXPECT_NE(catalog.maps[1].builder, catalog.maps[2].builder);
  EXPECT_EQ(catalog.maps[0].palette.ground, bp::Color::Hex(0x7ED957));
}

using bp::test::Breakage;
using bp::test::BreakageName;

// Each row holds a name, an edit to the shipped JSON and the exact message expected. Indices are
// positions in the shipped file, so reordering its maps means revising these rows: the golf case,
// for one, expects that map at 7.
const Breakage kBreakages[] = {
    {"missing field", [](nlohmann::json& j) { j["maps"][1].erase("nameInAnalytics"); },
     "maps.json: maps[1]: field 'nameInAnalytics' is missing"},
    {"missing palette colour", [](nlohmann::json& j) { j["maps"][0]["palette"].erase("trunk"); },
     "maps.json: maps[0].palette: field 'trunk' is missing"},
    {"bad colour", [](nlohmann::json& j) { j["maps"][2]["palette"]["ground"] = "#12345G"; },
     "maps.json: maps[2].palette: field 'ground' must be a colour written \"#RRGGBB\""},
    {"unknown builder", [](nlohmann::json& j) { j["maps"][0]["builder"] = "moon"; },
     "maps.json: maps[0]: field 'builder' names no course builder: \"moon\""},
    {"too short", [](nlohmann::json& j) { j["maps"][1]["mapLength"] = 12; },
     "maps.json: maps[1]: field 'mapLength' must be between 30 and 40 metres"},
    {"length not a number", [](nlohmann::json& j) { j["maps"][1]["mapLength"] = "far"; },
     "maps.json: maps[1]: field 'mapLength' must be a number"},
    {"unknown kind", [](nlohmann::json& j) { j["maps"][0]["kind"] = "racing"; },
     "maps.json: maps[0]: field 'kind' must be one of shooting, football, golf, pilates"},
    {"repeated analytics name",
     [](nlohmann::json& j) { j["maps"][2]["nameInAnalytics"] = j["maps"][0]["nameInAnalytics"]; },
     "maps.json: maps[2]: field 'nameInAnalytics' repeats \"garden_party\""},
    {"no shooting map",
     [](nlohmann::json& j) {
       // The kind is changed first and the list is then cut down to that one entry, leaving a golf
       // map and no shooting map.
       j["maps"][0]["kind"] = "golf";
       j["maps"] = nlohmann::json::array({j["maps"][0]});
     },
     "maps.json: root: field 'maps' must hold at least one shooting map"},
    {"two maps for one minigame",
     [](nlohmann::json& j) {
       // The shipped file has a golf map further down as well, but the message names the first
       // repeat, which is entry 1.
       j["maps"][0]["kind"] = "golf";
       j["maps"][1]["kind"] = "golf";
     },
     "maps.json: maps[1]: field 'kind' repeats a minigame"},
    {"no maps", [](nlohmann::json& j) { j["maps"] = nlohmann::json::array(); },
     "maps.json: root: field 'maps' must have at least 1 entries"},
    {"no golf map", [](nlohmann::json& j) { j["maps"][7]["kind"] = "shooting"; },
     "maps.json: root: field 'maps' has no golf map"},
    {"no pilates map", [](nlohmann::json& j) { j["maps"][8]["kind"] = "shooting"; },
     "maps.json: root: field 'maps' has no pilates map"},
};

class BrokenMapsTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenMapsTest, FailsNamingTheEntryAndField) {
  // The catalogue is thrown away, since only the refusal and its wording matter.
  bp::test::ExpectRefused(GetParam(), ShippedMaps(),
                          [](const nlohmann::json& json) { Load(json); });
}

INSTANTIATE_TEST_SUITE_P(Breakages, BrokenMapsTest, ::testing::ValuesIn(kBreakages), BreakageName);

TEST(MapDataTest, MinigameMapsLeaveTheRotation) {
  const MapCatalog catalog = LoadMaps();
  // Minigame maps are kept by kind, which is why two maps of one kind are refused.
  EXPECT_EQ(catalog.maps.size(), 6u) << "six shooting courses rotate";
  EXPECT_EQ(catalog.ownMaps.size(), 3u) << "football, golf and pilates";
  ASSERT_TRUE(catalog.ownMaps.contains(MapKind::Golf));
  EXPECT_EQ(catalog.ownMaps.at(MapKind::Golf).nameInAnalytics, "golf_course");
  // A minigame map left in this list would turn up as an ordinary shooting course.
  for (const Map& map : catalog.maps) EXPECT_EQ(map.kind, MapKind::Shooting) << map.name;
}

TEST(MapDataTest, HexColoursParseOnlyInFull) {
  bp::Color color;
  EXPECT_TRUE(ParseHexColor("#FF8000", color));
  EXPECT_EQ(color, bp::Color::Hex(0xFF8000));
  // Each entry breaks one rule: no hash, a digit too few, a digit too many, a letter outside hex,
  // nothing at all, and a hash alone.
  for (const char* bad : {"FF8000", "#FF800", "#FF80000", "#GG8000", "", "#"}) {
    EXPECT_FALSE(ParseHexColor(bad, color)) << bad;
  }
}

}  // namespace
}  // namespace content
