#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "core/RandomChoice.h"
#include "support/EngineFixture.h"

namespace {

using namespace Core::Utils::tamsel;

enum class Pose { Idle, Wave, Dance };

}  // namespace

template <>
struct Core::Utils::tamsel::EnumValues<Pose> {
  static constexpr std::array values{Pose::Idle, Pose::Wave, Pose::Dance};
};

namespace {

class RandomChoiceTest : public bp::test::EngineFixture {
 protected:
  // Each draw then comes from the queue, and a draw outside the asked range throws.
  bp::ScriptedRandomSource& Script() {
    auto source = std::make_shared<bp::ScriptedRandomSource>();
    bp::Random::SetSource(source);
    scripted = source;
    return *source;
  }
  std::shared_ptr<bp::ScriptedRandomSource> scripted;
};

TEST_F(RandomChoiceTest, EveryElementCanComeUpTheLastIncluded) {
  const std::vector<int> two{10, 20};
  const std::vector<int> one{5};
  Script().PushInts({1, 0, 0});
  EXPECT_EQ(ListExtensions::GetRandom(two), 20);
  EXPECT_EQ(ListExtensions::GetRandom(two), 10);
  EXPECT_EQ(ListExtensions::GetRandom(one), 5);
  Script().PushInts({2});
  EXPECT_EQ(MiscUtils::RandomEnumValue<Pose>(), Pose::Dance);
}

TEST_F(RandomChoiceTest, AnEmptyListIsRefused) {
  EXPECT_THROW(ListExtensions::GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST_F(RandomChoiceTest, SeededDrawsAreUniformOverAllElements) {
  bp::Random::Seed(7);
  const std::vector<char> letters{'a', 'b', 'c', 'd'};
  constexpr int kDraws = 40000;
  std::map<char, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[ListExtensions::GetRandom(letters)];
  ASSERT_EQ(counts.size(), letters.size());
  for (const auto& [letter, count] : counts) {
    // Four standard deviations of a binomial(40000, 1/4) around its mean of 10000.
    EXPECT_NEAR(count, kDraws / 4, 350) << letter;
  }
}

TEST_F(RandomChoiceTest, RandomIntegerExceptChoosesAmongTheRemainingCandidates) {
  const std::array exclude{1};
  Script().PushInts({1});
  EXPECT_EQ(RandomizationUtils::RandomIntegerExcept(0, 3, exclude), 2);

  const std::array all{0, 1, 2};
  EXPECT_EQ(RandomizationUtils::RandomIntegerExcept(0, 3, all), 0);
  const std::array twoOfThree{0, 2};
  // One candidate left: no draw is made (the script is empty).
  EXPECT_EQ(RandomizationUtils::RandomIntegerExcept(0, 3, twoOfThree), 1);
  EXPECT_TRUE(scripted->Exhausted());
}

TEST_F(RandomChoiceTest, RandomArrayElementDrawsAmongTheQualifyingOnes) {
  const std::array values{1, 2, 3, 4, 6};
  const std::function<bool(const int&)> even = [](const int& v) { return v % 2 == 0; };
  const std::function<bool(const int&)> huge = [](const int& v) { return v > 100; };
  Script().PushInts({2});
  EXPECT_EQ(RandomizationUtils::RandomArrayElement<int>(values, even), 6);
  EXPECT_EQ(RandomizationUtils::RandomArrayElement<int>(values, huge), std::nullopt);
}

TEST_F(RandomChoiceTest, RandomExceptDrawsAgainUntilTheValueDiffers) {
  Script().PushInts({3, 3, 1});
  EXPECT_EQ(RandomizationUtils::RandomExcept(0, 5, 3), 1);
}

TEST_F(RandomChoiceTest, RandomWeightedIndexWalksTheRemainingSum) {
  const std::array weights{2, 0, 3};
  // 1 is below 2: index 0. Then 4 is not below 2, and 2 (drawn from the remaining sum 3)
  // is not below 0, so the walk ends at the last index.
  Script().PushInts({1, 4, 2});
  EXPECT_EQ(ArrayUtils::RandomWeightedIndex(weights), 0);
  EXPECT_EQ(ArrayUtils::RandomWeightedIndex(weights), 2);
  EXPECT_TRUE(scripted->Exhausted());
}

}  // namespace
