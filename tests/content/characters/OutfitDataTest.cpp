/*
 * Loads the shipped outfits file, whole or with one deliberate fault, and checks what LoadOutfits
 * makes of it. Sound data must give outfits with valid, repeatable ids and items taken from the
 * catalogue; faulty data must be refused with a message that leads to the spot. The tests edit a
 * parsed copy of the JSON and pass it through Load, so the file itself stays as it is.
 */
#include "content/characters/OutfitData.h"

#include <gtest/gtest.h>

#include <set>

#include "core/TextUtils.h"
#include "support/BrokenDataFile.h"

namespace content {
namespace {

namespace misc = Core::Utils::tamsel::MiscUtils;

nlohmann::json ShippedOutfits() {
  return bp::test::ReadShippedJson(OutfitsFilePath());
}

// Turns the edited JSON back into text so that it takes the same parsing route as a file; the name
// given here is the one the error messages begin with.
std::vector<std::shared_ptr<const Outfit>> Load(const nlohmann::json& json) {
  return LoadOutfits(DataFile::Parse("outfits.json", json.dump()), Catalogue());
}

TEST(OutfitDataTest, ShippedOutfitsHaveFixedGuidsTheirIndexAndRealItems) {
  const auto first = Load(ShippedOutfits());
  const auto again = Load(ShippedOutfits());
  ASSERT_GE(first.size(), 2u);
  std::set<std::string> ids;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_TRUE(misc::IsGuidValid(first[i]->ID)) << first[i]->ID;
    EXPECT_EQ(first[i]->ID, again[i]->ID) << "a restart finds the same id";
    // insert reports false for an id already in the set, so this also proves the ids unique.
    EXPECT_TRUE(ids.insert(first[i]->ID).second);
    EXPECT_EQ(first[i]->Index(), static_cast<int>(i));
    EXPECT_TRUE(first[i]->equipment.clothes) << first[i]->Name() << " has clothes";
  }
  // The items are the catalogue's own, so a character's wardrobe knows them.
  EXPECT_EQ(first[1]->equipment.clothes->Name, "Sailor");
  EXPECT_EQ(first[0]->equipment.shade, nullptr) << "an empty name leaves the slot bare";
}

TEST(OutfitDataTest, AnIdThatIsNotAGuidGetsAFreshOne) {
  nlohmann::json json = ShippedOutfits();
  json["outfits"][2]["id"] = "office";
  const auto outfits = Load(json);
  EXPECT_TRUE(misc::IsGuidValid(outfits[2]->ID));
  // The replacement is made anew on every load, so two loads of the same text disagree, unlike the
  // ids that are valid in the file.
  EXPECT_NE(outfits[2]->ID, Load(json)[2]->ID);
}

TEST(OutfitDataTest, CatalogueItemsKeepTheirIdsAcrossRuns) {
  EXPECT_EQ(StableID("Sailor"), StableID("Sailor"));
  EXPECT_NE(StableID("Sailor"), StableID("Office"));
  EXPECT_TRUE(misc::IsGuidValid(Catalogue().hairs.front().item->ID));
}

using bp::test::Breakage;
using bp::test::BreakageName;

// Each entry names a fault, makes it and gives the message expected for it. The index in the
// message is that of the edited outfit; for a repeated id it is the later one, 5, and not the 1 it
// was copied from. The edits reach up to index 5, so the shipped file needs at least six outfits.
const Breakage kBreakages[] = {
    {"missing field", [](nlohmann::json& j) { j["outfits"][3].erase("shade"); },
     "outfits.json: outfits[3]: field 'shade' is missing"},
    {"missing id", [](nlohmann::json& j) { j["outfits"][0].erase("id"); },
     "outfits.json: outfits[0]: field 'id' is missing"},
    {"repeated guid", [](nlohmann::json& j) { j["outfits"][5]["id"] = j["outfits"][1]["id"]; },
     "outfits.json: outfits[5]: field 'id' repeats"},
    {"unknown item", [](nlohmann::json& j) { j["outfits"][4]["hair"] = "Beehive"; },
     "outfits.json: outfits[4]: field 'hair' names \"Beehive\""},
    {"empty name", [](nlohmann::json& j) { j["outfits"][2]["name"] = ""; },
     "outfits.json: outfits[2]: field 'name' must not be empty"},
    {"no outfits", [](nlohmann::json& j) { j["outfits"] = nlohmann::json::array(); },
     "outfits.json: root: field 'outfits'"},
};

class BrokenOutfitsTest : public ::testing::TestWithParam<Breakage> {};

// Every case starts from a freshly read copy, so one breakage cannot leak into the next.
TEST_P(BrokenOutfitsTest, StopsNamingFileEntryAndField) {
  bp::test::ExpectRefused(GetParam(), ShippedOutfits(),
                          [](const nlohmann::json& json) { Load(json); });
}

INSTANTIATE_TEST_SUITE_P(Breakages, BrokenOutfitsTest, ::testing::ValuesIn(kBreakages),
                         BreakageName);

}  // namespace
}  // namespace content
