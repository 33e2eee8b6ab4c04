/*
 * Checks the two stages that pick an opponent's difficulty: DifficultyWeightsFor turns the games
 * won and a seat index into five weights, and GetDifficulty turns five weights and one random draw
 * into a tier. The stages are tested apart, so a wrong table row shows up separately from a wrong
 * draw. The draw is scripted through the shared Random source, which has to be installed before
 * GetDifficulty runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/Difficulty.h"
#include "platform/engine/Random.h"

namespace bp::test {
namespace {

// Weights are matched to tiers by position, so {0, 0, 0, 50, 50} means hard and legendary only
// while those names stay fourth and fifth.
std::vector<Difficulty> Tiers() {
  std::vector<Difficulty> tiers;
  for (const char* name : {"beginner", "easy", "medium", "hard", "legendary"}) {
    tiers.push_back({.name = name});
  }
  return tiers;
}

struct DrawCase {
  const char* what;
  DifficultyWeights weights;
  int draw;  // the integer drawn in [1, 100)
  const char* tier;
};

class GetDifficultyTest : public ::testing::TestWithParam<DrawCase> {
 protected:
  // The scripted source sits in the shared Random, which outlives the case, so the case ends by
  // reseeding it.
  ~GetDifficultyTest() override { Random::Seed(1); }
};

TEST_P(GetDifficultyTest, TheDrawFallsInTheAccumulatedBand) {
  const DrawCase& c = GetParam();
  auto scripted = std::make_shared<ScriptedRandomSource>();
  scripted->PushInts({c.draw});
  Random::SetSource(scripted);
  const std::vector<Difficulty> tiers = Tiers();
  EXPECT_EQ(GetDifficulty(tiers, c.weights).name, c.tier);
  EXPECT_TRUE(scripted->Exhausted());
}

// A band includes its upper edge: with 50 and 50 on hard and legendary the sums reach 50 and 100,
// so 50 still gives hard and 51 gives legendary. Weights that sum to 10 leave a draw of 50 above
// every band, and the choice falls back to hard.
INSTANTIATE_TEST_SUITE_P(
    Weights, GetDifficultyTest,
    ::testing::Values(
        DrawCase{"hard_legendary_at_50_is_hard", {0, 0, 0, 50, 50}, 50, "hard"},
        DrawCase{"hard_legendary_at_51_is_legendary", {0, 0, 0, 50, 50}, 51, "legendary"},
        DrawCase{"medium_hard_at_1_is_medium", {0, 0, 50, 50, 0}, 1, "medium"},
        DrawCase{"medium_hard_at_99_is_hard", {0, 0, 50, 50, 0}, 99, "hard"},
        DrawCase{"beginner_easy_at_50_is_beginner", {50, 50, 0, 0, 0}, 50, "beginner"},
        DrawCase{"only_legendary", {0, 0, 0, 0, 100}, 1, "legendary"},
        DrawCase{"above_every_band_falls_back_to_hard", {10, 0, 0, 0, 0}, 50, "hard"}),
    [](const auto& info) { return std::string(info.param.what); });

struct WeightCase {
  const char* what;
  int gamesWon;
  int index;
  DifficultyWeights weights;
};

class DifficultyWeightsTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(DifficultyWeightsTest, TheTableGivesTheSeatsWeights) {
  const WeightCase& c = GetParam();
  EXPECT_EQ(DifficultyWeightsFor(c.gamesWon, c.index), c.weights);
}

// gamesWon counts finished tournaments, so 0 is the first and 5 the sixth. Seats group in fours,
// which is why 5 and 9 expect the weights of seat 1.
INSTANTIATE_TEST_SUITE_P(
    Table, DifficultyWeightsTest,
    ::testing::Values(WeightCase{"first_tournament", 0, 3, {50, 50, 0, 0, 0}},
                      WeightCase{"second_seat1", 1, 1, {0, 0, 100, 0, 0}},
                      WeightCase{"second_seat2", 1, 2, {0, 50, 50, 0, 0}},
                      WeightCase{"third_seat2", 2, 2, {0, 0, 100, 0, 0}},
                      WeightCase{"fifth_and_sixth_share_a_row", 5, 1, {0, 0, 0, 100, 0}},
                      // Seat 2 reads differently in the next row: the row ends at six.
                      WeightCase{"sixth_seat2", 5, 2, {0, 0, 50, 50, 0}},
                      WeightCase{"seventh_seat2", 6, 2, {0, 0, 0, 100, 0}},
                      WeightCase{"eighth_seat3", 7, 3, {0, 0, 0, 50, 50}},
                      WeightCase{"tenth_seat2", 9, 2, {0, 0, 0, 0, 100}},
                      WeightCase{"thirteenth_seat4", 12, 4, {0, 0, 0, 50, 50}},
                      WeightCase{"fourteenth_seat3", 13, 3, {0, 0, 0, 0, 100}},
                      WeightCase{"fifteenth_seat1", 14, 1, {0, 0, 0, 0, 100}},
                      WeightCase{"seat5_groups_with_seat1", 14, 5, {0, 0, 0, 0, 100}},
                      WeightCase{"seat9_groups_with_seat1", 6, 9, {0, 0, 0, 100, 0}},
                      WeightCase{"far_on", 60, 2, {0, 0, 0, 50, 50}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bp::test
