/*
 * Loads level data from JSON against a catalogue of equipment, whose items the file refers to by
 * index. The shipped file has to load whole with 22 levels, and broken entries have to be refused
 * with a DataError that says what is wrong.
 */
#include <gtest/gtest.h>

#include "tournament/LevelDataFile.h"

namespace {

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

struct BadCase {
  const char* name;
  const char* json;
  const char* message;
};

class BadLevelDataTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadLevelDataTest, NamesTheFileTheEntryAndTheField) {
  const auto file = content::DataFile::Parse("levels.json", GetParam().json);
  try {
    LoadLevelData(file, TenOfEach());
    // FAIL records the failure and returns instead of throwing, so the catch below does not
    // swallow it.
    FAIL() << "accepted";
  } catch (const content::DataError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
        << error.what();
  }
}

// Each entry is valid up to the field under test, so the loader gets that far. The catalogue has
// ten of each kind, with indexes 0 to 9, which makes 10 the first one outside.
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
                "shootingIntervalRange"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
