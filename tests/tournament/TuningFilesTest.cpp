/*
 * Tests the loaders for difficulties, rewards and power-ups in two ways: on the JSON in the assets
 * folder, whose values must keep a certain shape, and on small broken documents that must be
 * refused. A broken document is a BadCase that a parameterized suite hands to ExpectRejected,
 * which parses it under the real file name and looks for a fragment in the error text. The
 * fragments fix wording and position, so a reworded loader message fails here even while the
 * refusal itself still works.
 */
#include <gtest/gtest.h>

#include <string>

#include "tournament/TuningFiles.h"

namespace {

// Reads the real file, so an edit to that JSON alone can fail the tests that call this.
content::DataFile Shipped(const char* name) {
  return content::DataFile::Load(content::AssetsFolder() / "data" / name);
}

TEST(TuningFilesTest, ShippedTiersGetFasterAndSharperTierByTier) {
  const std::vector<Difficulty> tiers = LoadDifficulties(Shipped("difficulties.json"));
  // Stops the test on a wrong count, because the loop below only compares neighbours and would
  // accept a list that is too short.
  ASSERT_EQ(tiers.size(), kDifficultyCount);
  for (std::size_t i = 1; i < tiers.size(); ++i) {
    // The comparisons are strict, so two neighbouring tiers with an equal speed fail as well. A
    // failure prints the name of the later tier of the pair.
    EXPECT_GT(tiers[i].minMovementSpeed, tiers[i - 1].minMovementSpeed) << tiers[i].name;
    EXPECT_GT(tiers[i].maxMovementSpeed, tiers[i - 1].maxMovementSpeed) << tiers[i].name;
    EXPECT_LT(tiers[i].probabilityAdjuster, tiers[i - 1].probabilityAdjuster) << tiers[i].name;
  }
}

TEST(TuningFilesTest, ShippedRewardsCoverTheLevelsAndGrow) {
  const std::vector<LevelEndReward> rewards = LoadRewards(Shipped("rewards.json"));
  // The count is written out here, so adding or removing a reward in the JSON means changing this
  // number too.
  ASSERT_EQ(rewards.size(), 22u);
  for (std::size_t i = 1; i < rewards.size(); ++i) {
    EXPECT_GT(rewards[i].moneyAmount, rewards[i - 1].moneyAmount) << i;
  }
}

// Five tiers in the shape the file wants, the second one as given.
std::string Tiers(const std::string& second) {
  // The entry passed in lands at index 1, which is why the expected messages speak of
  // difficulties[1]. The four fixed entries keep their order and stay within the limits, so a
  // refusal comes from the second entry.
  return R"({"difficulties": [
    {"name": "beginner", "movementSpeed": [2, 3], "probabilityAdjuster": 50},)" +
         second + R"(,
    {"name": "medium", "movementSpeed": [3, 4], "probabilityAdjuster": 30},
    {"name": "hard", "movementSpeed": [4, 5], "probabilityAdjuster": 10},
    {"name": "legendary", "movementSpeed": [5, 6], "probabilityAdjuster": 0}]})";
}

struct BadCase {
  // Becomes the last part of the generated test name, so it must be unique within its suite and
  // hold only letters, digits and underscores.
  const char* name;
  std::string json;
  // A fragment that may occur anywhere in the error text, so a case can leave out the file name or
  // the limits.
  const char* message;
};

// Loading `c` as the file `name` with `load` stops with the case's message.
template <typename Load>
void ExpectRejected(const char* name, const BadCase& c, Load load) {
  // Parsed outside the try block: the documents are well-formed JSON, and an error thrown here
  // must fail the test rather than pass for a refusal by the loader.
  const auto file = content::DataFile::Parse(name, c.json);
  try {
    load(file);
    // Reached only when the loader returned normally. An exception of another type than DataError
    // is not caught below and fails the test as well.
    FAIL() << "accepted";
  } catch (const content::DataError& error) {
    EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
  }
}

class BadDifficultiesTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDifficultiesTest, NamesTheFileTheEntryAndTheField) {
  ExpectRejected("difficulties.json", GetParam(), LoadDifficulties);
}

// The speed limits are 0.5 and 15: 15.01 just misses the upper one, 0 and -1 miss the lower. In
// [3, 2] both numbers are within the limits, so only their order is wrong. The entries of
// FourTiers lack their other fields, yet the message is about the count, so the loader has to
// check the count before it reads those fields.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, BadDifficultiesTest,
    ::testing::Values(
        BadCase{
            "NegativeSpeed",
            Tiers(R"({"name": "easy", "movementSpeed": [-1, 3], "probabilityAdjuster": 40})"),
            "difficulties.json: difficulties[1]: field 'movementSpeed' must lie between 0.5 and "
            "15 m/s"},
        // Runners this fast tunnel through the finish volume: the round never ends.
        BadCase{
            "SpeedNoRunnerCanRun",
            Tiers(R"({"name": "easy", "movementSpeed": [1e9, 1e9], "probabilityAdjuster": 40})"),
            "difficulties[1]: field 'movementSpeed' must lie between 0.5 and 15 m/s"},
        BadCase{
            "SpeedJustAboveTheFastest",
            Tiers(R"({"name": "easy", "movementSpeed": [2, 15.01], "probabilityAdjuster": 40})"),
            "difficulties[1]: field 'movementSpeed' must lie between"},
        BadCase{"StandingStill",
                Tiers(R"({"name": "easy", "movementSpeed": [0, 3], "probabilityAdjuster": 40})"),
                "difficulties[1]: field 'movementSpeed' must lie between"},
        BadCase{"MaxBelowMin",
                Tiers(R"({"name": "easy", "movementSpeed": [3, 2], "probabilityAdjuster": 40})"),
                "difficulties[1]: field 'movementSpeed'"},
        BadCase{"AdjusterAbove100",
                Tiers(R"({"name": "easy", "movementSpeed": [2, 3], "probabilityAdjuster": 101})"),
                "difficulties[1]: field 'probabilityAdjuster' must lie between 0 and 100"},
        BadCase{"AdjusterBelow0",
                Tiers(R"({"name": "easy", "movementSpeed": [2, 3], "probabilityAdjuster": -1})"),
                "field 'probabilityAdjuster'"},
        BadCase{"TierOutOfOrder",
                Tiers(R"({"name": "hard", "movementSpeed": [2, 3], "probabilityAdjuster": 40})"),
                "difficulties[1]: field 'name' must be \"easy\""},
        BadCase{"FourTiers",
                R"({"difficulties": [{"name": "beginner"}, {"name": "easy"}, {"name": "medium"},
                   {"name": "hard"}]})",
                "must hold exactly five tiers"},
        BadCase{"MissingList", R"({"tiers": []})", "difficulties"}),
    [](const auto& info) { return std::string(info.param.name); });

class BadRewardsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRewardsTest, NamesTheFileTheEntryAndTheField) {
  ExpectRejected("rewards.json", GetParam(), LoadRewards);
}

// The documents with an entry hold just one, so the index in the message is 0. They expect an
// error about a field, so the loader must not refuse a list merely for being shorter than the
// shipped 22. 1000001 is one past the money limit.
INSTANTIATE_TEST_SUITE_P(
    Rewards, BadRewardsTest,
    ::testing::Values(
        BadCase{"NegativeMoney",
                R"({"rewards": [{"outfitProgressionPercentage": 10, "moneyAmount": -5}]})",
                "rewards.json: rewards[0]: field 'moneyAmount' must not be negative"},
        BadCase{"MoneyBeyondAnyGame",
                R"({"rewards": [{"outfitProgressionPercentage": 10, "moneyAmount": 1000001}]})",
                "rewards.json: rewards[0]: field 'moneyAmount' must not exceed 1000000"},
        BadCase{"PercentageAbove100",
                R"({"rewards": [{"outfitProgressionPercentage": 120, "moneyAmount": 5}]})",
                "field 'outfitProgressionPercentage' must lie between 0 and 100"},
        BadCase{
            "NegativeOutfit",
            R"({"rewards": [{"outfit": -2, "outfitProgressionPercentage": 1, "moneyAmount": 5}]})",
            "field 'outfit'"},
        BadCase{"Empty", R"({"rewards": []})", "rewards"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TuningFilesTest, ShippedPowerUpsShieldTheRunAndFillTheGun) {
  const PowerUps powerUps = LoadPowerUps(Shipped("powerups.json"));
  // Each effect has to arrive in its own named member with its own player state, since a swap of
  // the two would still load two valid power-ups.
  EXPECT_EQ(powerUps.shield.effect, PowerUp::Effect::Shield);
  EXPECT_EQ(powerUps.shield.usageState, BasePlayer::State::Running);
  EXPECT_EQ(powerUps.infiniteAmmo.effect, PowerUp::Effect::InfiniteAmmo);
  EXPECT_EQ(powerUps.infiniteAmmo.usageState, BasePlayer::State::Hitting);
}

class BadPowerUpsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadPowerUpsTest, NamesTheFileTheEntryAndTheField) {
  ExpectRejected("powerups.json", GetParam(), LoadPowerUps);
}

// In SameEffectTwice the two shields differ in their usage state, so the effect alone makes the
// duplicate. That list also lacks InfiniteAmmo, so the repeat has to be noticed before the check
// that both effects are there; otherwise the message of OnlyOne would come out.
INSTANTIATE_TEST_SUITE_P(
    PowerUps, BadPowerUpsTest,
    ::testing::Values(BadCase{"UnknownEffect",
                              R"({"powerUps": [{"effect": "Shield", "usageState": "Running"},
                   {"effect": "Speed", "usageState": "Running"}]})",
                              "powerups.json: powerUps[1]: field 'effect' must be"},
                      BadCase{"UnknownState",
                              R"({"powerUps": [{"effect": "Shield", "usageState": "Idle"},
                   {"effect": "InfiniteAmmo", "usageState": "Hitting"}]})",
                              "powerUps[0]: field 'usageState'"},
                      BadCase{"SameEffectTwice",
                              R"({"powerUps": [{"effect": "Shield", "usageState": "Running"},
                   {"effect": "Shield", "usageState": "Hitting"}]})",
                              "powerUps[1]: field 'effect' names an effect a second time"},
                      BadCase{"OnlyOne",
                              R"({"powerUps": [{"effect": "Shield", "usageState": "Running"}]})",
                              "must hold the shield and infinite ammunition"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
