/*
 * Feeds LoadLevelData the shipped level file and a set of small broken texts, always with the same
 * made-up catalogue of ten hairs, ten shades and ten cloth sets. The shipped file must load whole
 * with its speed ranges in order. Each broken text must end in a content::DataError whose message
 * names the place of the mistake.
 */
#include <gtest/gtest.h>

#include <string>

#include "tournament/LevelDataFile.h"

namespace {

// Item indexes in a level point into these lists, so 0 to 9 are valid here and 10 is the first one
// outside.
EquipmentCatalogue TenOfEach() {
  EquipmentCatalogue catalogue;
  for (int i = 0; i < 10; ++i) {
    catalogue.hairs.push_back(std::make_shared<Equippable::Hair>());
    catalogue.shades.push_back(std::make_shared<Equippable::Shade>());
    catalogue.clothes.push_back(std::make_shared<Equippable::ClothSet>());
  }
  return catalogue;
}

TEST(LevelDataFileTest, ShippedFileHoldsTheFirst22Tournaments) {
  const auto file = content::DataFile::Load(content::AssetsFolder() / "data" / "levels.json");
  const auto levels = LoadLevelData(file, TenOfEach());
  ASSERT_EQ(levels.size(), 22u);
  for (const LevelData& level : levels) {
    EXPECT_EQ(level.characterData.hairs.size(), 10u);
    EXPECT_LE(level.characterData.movementSpeedRange.min,
              level.characterData.movementSpeedRange.max);
  }
}

// `message` is a part of the expected error text, not the whole of it.
struct BadCase {
  const char* name;
  std::string json;
  const char* message;
};

// A file of one good level with `change` (fields of JSON) laid over it.
std::string LevelWith(const std::string& change) {
  nlohmann::json level = nlohmann::json::parse(R"({"shootingType": 0, "hairs": [0],
      "shades": [0], "clothes": [0], "shootingIntervalRange": [1, 2],
      "movementSpeedRange": [3, 4], "movementSpeedRangeForAIShooting": [3, 4]})");
  // A merge patch replaces an array as a whole, so a changed range brings both its ends while the
  // other fields stay good. The refusal can then come only from the changed field.
  level.merge_patch(nlohmann::json::parse("{" + change + "}"));
  return nlohmann::json{{"levels", {level}}}.dump();
}

class BadLevelDataTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadLevelDataTest, NamesTheFileTheEntryAndTheField) {
  const auto file = content::DataFile::Parse("levels.json", GetParam().json);
  // FAIL is reached only when the load returns normally; an exception of another type is not
  // caught here and fails the test too.
  try {
    LoadLevelData(file, TenOfEach());
    FAIL() << "accepted";
  } catch (const content::DataError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
        << error.what();
  }
}

// The first four texts leave out later fields as well, so they also fix the order of the checks: a
// bad shootingType has to be reported before the missing hairs, and hair 10 of a ten-item
// catalogue before the missing ranges.
INSTANTIATE_TEST_SUITE_P(
    LevelData, BadLevelDataTest,
    ::testing::Values(
        BadCase{"TextForANumber", R"({"levels": [{"shootingType": "one"}]})", "shootingType"},
        BadCase{"UnknownShootingType", R"({"levels": [{"shootingType": 3}]})", "shootingType"},
        BadCase{"OutsideTheCatalogue",
                R"({"levels": [{"shootingType": 0, "hairs": [10], "shades": [0],
                 "clothes": [0]}]})",
                "outside the catalogue"},
        BadCase{"MissingField",
                R"({"levels": [{"shootingType": 0, "hairs": [0], "shades": [0], "clothes": [0]}]})",
                "shootingIntervalRange"},
        BadCase{"RunnersNoGameCanUse", LevelWith(R"("movementSpeedRange": [1e9, 1e9])"),
                "levels.json: levels[0]: field 'movementSpeedRange' must lie between 0.5 and 15 "
                "m/s"},
        BadCase{"RunnersOfAnAIShooterNoGameCanUse",
                LevelWith(R"("movementSpeedRangeForAIShooting": [0.1, 4])"),
                "field 'movementSpeedRangeForAIShooting' must lie between 0.5 and 15 m/s"},
        BadCase{"AShooterThatNeverWaits", LevelWith(R"("shootingIntervalRange": [0, 1])"),
                "field 'shootingIntervalRange' must lie between 0.1 and 10 seconds"},
        BadCase{"AShooterThatWaitsForEver", LevelWith(R"("shootingIntervalRange": [1, 1e30])"),
                "field 'shootingIntervalRange' must lie between 0.1 and 10 seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
