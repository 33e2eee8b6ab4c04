/*
 * Loads the prop prices from the shipped JSON and from copies of it with one thing broken. The
 * shipped prices must fit the rules for each prop type, and each broken copy must be refused with
 * a message naming the file, the entry and the field.
 */
#include "tournament/PartyHouseData.h"

#include <gtest/gtest.h>

#include "support/BrokenDataFile.h"

namespace {

// The highest level the room has models for, handed to the loader as the limit on prices per prop.
constexpr int kMaxLevel = 3;

nlohmann::json ShippedProps() {
  return bp::test::ReadShippedJson(content::AssetsFolder() / "data" / "props.json");
}

// The JSON goes back to text and through the parser under the name "props.json", which is how the
// expected messages begin.
PropCosts Load(const nlohmann::json& json) {
  return LoadPropCosts(content::DataFile::Parse("props.json", json.dump()), kMaxLevel);
}

TEST(PartyHouseDataTest, EveryPropTypeHasRisingPricesWithinTheModels) {
  const PropCosts costs = Load(ShippedProps());
  for (int i = 0; i < kPropTypeCount; ++i) {
    const auto& prices = costs[static_cast<std::size_t>(i)];
    ASSERT_FALSE(prices.empty()) << ToString(static_cast<PropType>(i));
    EXPECT_LE(prices.size(), static_cast<std::size_t>(kMaxLevel));
    // Starts at 1 to compare each price with the one before it; equal prices fail too.
    for (std::size_t level = 1; level < prices.size(); ++level) {
      EXPECT_GT(prices[level], prices[level - 1]) << ToString(static_cast<PropType>(i));
    }
  }
}

using bp::test::Breakage;
using bp::test::BreakageName;

// The edits count on the order and contents of the shipped file. Adding one price to entry 3 gives
// 4 only because it ships with 3, and erasing entry 14 must remove Carpet. Reordering the props
// there means changing the indexes here.
const Breakage kBreakages[] = {
    {"missing costs", [](nlohmann::json& j) { j["props"][2].erase("costs"); },
     "props.json: props[2]: field 'costs' is missing"},
    {"unknown type", [](nlohmann::json& j) { j["props"][4]["type"] = "Jacuzzi"; },
     "props.json: props[4]: field 'type' names \"Jacuzzi\""},
    {"repeated type", [](nlohmann::json& j) { j["props"][6]["type"] = "Sofa"; },
     "props.json: props[6]: field 'type' repeats \"Sofa\""},
    {"missing type", [](nlohmann::json& j) { j["props"].erase(14); },
     "props.json: root: field 'props' lacks the prop type Carpet"},
    {"cost below zero", [](nlohmann::json& j) { j["props"][1]["costs"][1] = -5; },
     "props.json: props[1].costs[1] is a price below 0"},
    {"no prices", [](nlohmann::json& j) { j["props"][0]["costs"] = nlohmann::json::array(); },
     "props.json: props[0]: field 'costs'"},
    {"more levels than models", [](nlohmann::json& j) { j["props"][3]["costs"].push_back(9000); },
     "props.json: props[3]: field 'costs' holds 4 prices; the room has models for 3"},
};

class BrokenPropsTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenPropsTest, StopsNamingFileEntryAndField) {
  // The shipped file is read anew for each case, so one breakage never carries over into the next.
  bp::test::ExpectRefused(GetParam(), ShippedProps(),
                          [](const nlohmann::json& json) { Load(json); });
}

INSTANTIATE_TEST_SUITE_P(Breakages, BrokenPropsTest, ::testing::ValuesIn(kBreakages), BreakageName);

}  // namespace
