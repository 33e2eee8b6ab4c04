/*
 * Checks how ProbabilityTest plans a row of shots. The number of players alive gives a list of hit
 * chances, each hit gets a random key, and the key picks a shot by the thresholds. Shots left
 * without a hit are planned to miss to one side. The pure functions are tested by value, the whole
 * plan with scripted draws whose order must match the order in which the planner asks for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/ProbabilityTest.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct ProbabilityCase {
  const char* what;
  int aliveCount;
  float adjuster;
  std::vector<float> probabilities;
};

class GetProbabilityDataTest : public ::testing::TestWithParam<ProbabilityCase> {};

TEST_P(GetProbabilityDataTest, ChancesByThePlayersAlive) {
  const ProbabilityCase& c = GetParam();
  const std::vector<float> got = ProbabilityTest::GetProbabilityData(c.aliveCount, c.adjuster);
  ASSERT_EQ(got.size(), c.probabilities.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.probabilities[i], 1e-6f);
}

// The adjuster is a percentage taken off each chance: for six alive, 25 turns 0.8, 0.4, 0.2 into
// 0.6, 0.3, 0.15. At 100 nothing is left. A count of 1 gets the same chances as a large group.
INSTANTIATE_TEST_SUITE_P(
    Alive, GetProbabilityDataTest,
    ::testing::Values(ProbabilityCase{"two", 2, 0.0f, {0.5f}},
                      ProbabilityCase{"three", 3, 0.0f, {0.5f, 0.05f}},
                      ProbabilityCase{"four_halved", 4, 50.0f, {0.4f, 0.1f}},
                      ProbabilityCase{"six_less_a_quarter", 6, 25.0f, {0.6f, 0.3f, 0.15f}},
                      ProbabilityCase{"one_counts_as_many", 1, 0.0f, {0.8f, 0.4f, 0.2f}},
                      ProbabilityCase{"full_adjuster_never_hits", 5, 100.0f, {0.0f, 0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.what); });

// For ten shots the steps between thresholds grow from 5 to 10 to 12.5 and end at 10 again, so
// shots in the middle have the widest bands.
TEST(ShotThresholdsTest, ClimbSlowlyAtFirstAndFastestInTheMiddle) {
  const std::vector<float> expected = {0, 5, 10, 20, 30, 42.5f, 55, 67.5f, 80, 90};
  const std::vector<float> got = ProbabilityTest::ShotThresholds(10);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << i;
}

class ShootingDataTest : public EngineFixture {
 protected:
  ShootingDataTest() { planner = &Create("Planner").AddComponent<ProbabilityTest>(); }
  ~ShootingDataTest() override { Random::Seed(1); }

  // Keys (integers) and the hit and side draws (units), in drawing order.
  void Script(std::initializer_list<int> keys, std::initializer_list<float> units) {
    // Values are appended to the one source of the fixture, so a test can script a second plan
    // after the first.
    scripted->PushInts(keys).PushUnits(units);
    Random::SetSource(scripted);
  }

  std::shared_ptr<ScriptedRandomSource> scripted = std::make_shared<ScriptedRandomSource>();
  ProbabilityTest* planner = nullptr;
};

TEST_F(ShootingDataTest, HitsLandOnTheShotWhoseBandHoldsTheirKey) {
  // Five alive: 0.8, 0.4, 0.2. Key 95 hits, 25 does not, 50 hits; 25 is drawn twice.
  Script({95, 25, 25, 50},
         {0.1f, 0.9f, 0.1f, 0.2f, 0.7f, 0.2f, 0.7f, 0.2f, 0.7f, 0.2f, 0.7f, 0.2f, 0.7f});
  // The first three units decide the hits: 0.1 is below 0.8, 0.9 is not below 0.4, 0.1 is below
  // 0.2. Key 95 lies above the last threshold, 90, and picks shot 9; key 50 lies between 42.5 and
  // 55 and picks shot 5.
  const std::vector<Vec3> plan = planner->GetShootingData(10, 5, 0.0f);
  ASSERT_EQ(plan.size(), 10u);
  for (std::size_t shot = 0; shot < plan.size(); ++shot) {
    if (shot == 5 || shot == 9) {
      EXPECT_EQ(plan[shot], Vec3(0.0f)) << "shot " << shot << " hits";
    } else {
      // The ten units left are one side draw per shot, hits included: 0.2 on even shots gives +1,
      // 0.7 on odd ones gives -1.
      const float side = shot % 2 == 0 ? 1.0f : -1.0f;
      EXPECT_EQ(plan[shot], Vec3(side, 0.0f, 0.0f)) << "shot " << shot << " misses";
    }
  }
  EXPECT_EQ(planner->hitCount, 2);
  EXPECT_EQ(planner->hitShootsIndexes, (std::vector<int>{9, 5}));
  EXPECT_TRUE(scripted->Exhausted()) << "the repeated key was drawn again";
}

TEST_F(ShootingDataTest, OneShotTakesEveryHitAboveZeroButAKeyOfZeroIsNeverPlaced) {
  Script({30}, {0.2f, 0.9f});
  EXPECT_EQ(planner->GetShootingData(1, 2, 0.0f), (std::vector<Vec3>{Vec3(0.0f)}));
  // The only threshold is 0 and a key has to be above it, so this hit finds no shot. The side draw
  // of 0.9 then shows as a miss to -1.
  Script({0}, {0.2f, 0.9f});
  EXPECT_EQ(planner->GetShootingData(1, 2, 0.0f), (std::vector<Vec3>{Vec3(-1.0f, 0.0f, 0.0f)}));
  EXPECT_EQ(planner->hitCount, 1) << "the hit was drawn, only not placed";
}

TEST_F(ShootingDataTest, NoBulletsMakeAnEmptyPlan) {
  Script({40}, {0.1f});
  EXPECT_TRUE(planner->GetShootingData(0, 2, 0.0f).empty());
}

TEST_F(ShootingDataTest, ASecondPlannerRemovesItself) {
  GameObject& second = Create("Second");
  // The id is kept because the object itself is gone after the next frame.
  const ObjectId id = second.Id();
  second.AddComponent<ProbabilityTest>();
  Step();
  EXPECT_EQ(ProbabilityTest::Instance(), planner);
  EXPECT_FALSE(Object::IsAlive(id));
}

}  // namespace
}  // namespace bp::test
