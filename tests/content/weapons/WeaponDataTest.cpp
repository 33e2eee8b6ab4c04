/*
 * Checks the weapon catalogue from both sides: the shipped file must load and keep its pricing
 * rules, and a file with one fault must be refused with a message that says where. Both go through
 * Load, which turns JSON back into text and parses it under a fixed name. The broken cases each
 * start from the shipped data, apply a single edit and expect the matching message, so the shipped
 * file has to be valid for them to mean anything.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/weapons/WeaponData.h"
#include "support/BrokenDataFile.h"

namespace content {
namespace {

nlohmann::json ShippedWeapons() {
  return bp::test::ReadShippedJson(WeaponsFilePath());
}

// The fixed name is what every expected message below begins with, wherever the shipped file lies.
WeaponCatalog Load(const nlohmann::json& json) {
  return LoadWeapons(DataFile::Parse("weapons.json", json.dump()));
}

TEST(WeaponDataTest, ShippedFileHoldsTheWholeCatalogueInUnlockOrder) {
  const WeaponCatalog catalog = Load(ShippedWeapons());
  // The sizes are asserted first because front() and the indexing below need filled lists.
  ASSERT_EQ(catalog.weapons.size(), kMaxWeapons);
  ASSERT_EQ(catalog.costs.size(), kMaxWeapons);
  ASSERT_EQ(catalog.looks.size(), kMaxWeapons);
  EXPECT_EQ(catalog.costs.front(), 0) << "the starting weapon is free";
  for (std::size_t i = 1; i < catalog.costs.size(); ++i) {
    // Strictly greater: two neighbouring weapons at the same price fail as well.
    EXPECT_GT(catalog.costs[i], catalog.costs[i - 1]) << "later weapons cost more: " << i;
  }
  EXPECT_FALSE(catalog.tryable.empty());
  for (const auto& weapon : catalog.tryable) {
    EXPECT_NE(weapon, catalog.weapons.front()) << "the starting weapon is never lent";
  }
}

using bp::test::Breakage;
using bp::test::BreakageName;

// Each row holds a label, the edit and the message expected for it. The indexes point into the
// shipped file, so the rows rely on its 22 weapons and their order.
const Breakage kBreakages[] = {
    {"missing field", [](nlohmann::json& j) { j["weapons"][4].erase("icon"); },
     "weapons.json: weapons[4]: field 'icon' is missing"},
    {"missing look field", [](nlohmann::json& j) { j["weapons"][2]["look"].erase("barrels"); },
     "weapons.json: weapons[2].look: field 'barrels' is missing"},
    {"duplicate name", [](nlohmann::json& j) { j["weapons"][7]["name"] = j["weapons"][3]["name"]; },
     "weapons.json: weapons[7]: field 'name' repeats"},
    {"more than 22",
     [](nlohmann::json& j) {
       // The copy gets its own name and its own price, so neither the repeated name nor the uneven
       // count can be reported in place of the limit: 22 and one more make 23.
       nlohmann::json extra = j["weapons"][0];
       extra["name"] = "One Too Many";
       j["weapons"].push_back(extra);
       j["costs"].push_back(99999);
     },
     "weapons.json: root: field 'weapons' holds 23 weapons; at most 22"},
    {"cost below zero", [](nlohmann::json& j) { j["costs"][5] = -1; },
     "weapons.json: costs[5] is a price below 0"},
    {"cost beyond any game", [](nlohmann::json& j) { j["costs"][21] = 2'000'000'000; },
     "weapons.json: costs[21] is a price above 1000000"},
    {"fewer costs than weapons", [](nlohmann::json& j) { j["costs"].erase(j["costs"].size() - 1); },
     "weapons.json: root: field 'costs' holds 21 prices for 22 weapons"},
    {"unknown frame", [](nlohmann::json& j) { j["weapons"][1]["look"]["frame"] = "catapult"; },
     "weapons.json: weapons[1].look: field 'frame' must be one of"},
    {"special name without a key",
     [](nlohmann::json& j) { j["weapons"][0]["hasSpecialName"] = true; },
     "weapons.json: weapons[0]: field 'nameKeyInLocalization' must name a translation key"},
};

class BrokenWeaponsTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenWeaponsTest, StopsNamingFileEntryAndField) {
  bp::test::ExpectRefused(GetParam(), ShippedWeapons(),
                          [](const nlohmann::json& json) { Load(json); });
}

INSTANTIATE_TEST_SUITE_P(Breakages, BrokenWeaponsTest, ::testing::ValuesIn(kBreakages),
                         BreakageName);

}  // namespace
}  // namespace content
