/*
 * Checks both overloads of GetReward against a table of ten entries that pay 1000 to 1009. Each
 * case stores a number of won games, asks for a reward by level-end flag or by index, and compares
 * the money alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"
#include "tournament/ProgressManager.h"

namespace bp::test {
namespace {

struct RewardCase {
  const char* what;
  int gamesWon;
  bool byLevelEnd;  // GetReward(isLevelEnd), else GetReward(index)
  bool isLevelEnd;
  int index;
  int money;
};

class GetRewardTest : public EngineFixture, public ::testing::WithParamInterface<RewardCase> {
 protected:
  GetRewardTest() {
    GameDataX::SetStore(&store);
    manager = &Create("Progress").AddComponent<ProgressManager>();
    // A table of ten whose money tells the entries apart.
    for (int i = 0; i < 10; ++i) manager->rewards.push_back({.moneyAmount = 1000 + i});
  }
  // The global store pointer is cleared here because the store is a member and dies right after
  // this body.
  ~GetRewardTest() override { GameDataX::SetStore(nullptr); }

  MemorySettingsStore store;
  ProgressManager* manager = nullptr;
};

TEST_P(GetRewardTest, TheTableOrItsDefault) {
  const RewardCase& c = GetParam();
  GameDataX::Statistics::SetGamesWon(c.gamesWon);
  const LevelEndReward reward =
      c.byLevelEnd ? manager->GetReward(c.isLevelEnd) : manager->GetReward(c.index);
  EXPECT_EQ(reward.moneyAmount, c.money);
}

// At a level end the entry is the wins less one, held at 0: five wins give entry 4, money 1004.
// Under way it is the wins themselves, so five give 1005. The flag overload stops short of the
// last entry: ten wins at a level end would be entry 9 but give 500. By index, 9 still gives 1009.
INSTANTIATE_TEST_SUITE_P(
    Rewards, GetRewardTest,
    ::testing::Values(RewardCase{"level_end_after_five_wins_is_entry_4", 5, true, true, 0, 1004},
                      RewardCase{"under_way_fifth_is_entry_5", 5, true, false, 0, 1005},
                      RewardCase{"level_end_before_any_win_is_entry_0", 0, true, true, 0, 1000},
                      RewardCase{"level_end_at_the_second_last_entry", 9, true, true, 0, 1008},
                      RewardCase{"level_end_past_the_table_is_500", 10, true, true, 0, 500},
                      RewardCase{"under_way_at_the_last_entry_is_500", 9, true, false, 0, 500},
                      RewardCase{"by_index_inside", 0, false, false, 9, 1009},
                      RewardCase{"by_index_past_the_table_is_200", 0, false, false, 12, 200},
                      RewardCase{"by_negative_index_is_200", 0, false, false, -1, 200}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bp::test
