// The row of what is left in hand, through the real scenes: a rifle's rounds as they are
// fired, an egg or a ball for the tools that never run out.

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "characters/MainPlayer.h"
#include "content/hud/AmmoStack.h"
#include "mechanics/HittingBehaviour.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

namespace bp::test {
namespace {

using content::hud::AmmoStack;
using MainGame::Management::GameState;
using MainGame::Management::LevelTool;

// Runs one scenario three times, once for each tool a level can put in the main player's hands.
// The fixture constructor stores the case's win count and shooting mode before StartGame, so that
// the level comes up with the expected tool. The body waits for his turn, then for an active tool,
// then for the fade, and only then reads the row.
struct LevelCase {
  const char* name;
  int gamesWon;
  int shootingMode;
  LevelTool tool;
};

class AmmoRowScenarioTest : public ScenarioFixture,
                            public ::testing::WithParamInterface<LevelCase> {
 protected:
  AmmoRowScenarioTest() {
    GameDataX::Statistics::SetGamesWon(GetParam().gamesWon);
    GameDataX::Set(SettingsKeys::ShootingMode, GetParam().shootingMode);
  }

  // The row on the screen now.
  static const AmmoStack* ShownRow() {
    for (const AmmoStack* row : FindAll<AmmoStack>()) {
      if (row->Owner().ActiveInHierarchy()) return row;
    }
    return nullptr;
  }

  static int RoundsShown(const AmmoStack& row) {
    int shown = 0;
    // Counts each round's own flag, not the hierarchy's, so a hidden parent does not lower the
    // number.
    for (const auto& round : row.rounds) shown += round->ActiveSelf() ? 1 : 0;
    return shown;
  }

  // The main player's tool, once he holds it.
  static HittingBehaviour* ToolInHand() {
    for (HittingBehaviour* tool :
         FindFirst<MainPlayer>()->Owner().GetComponents<HittingBehaviour>()) {
      // Being enabled is not enough: the tool's own isActive flag must be set too.
      if (tool->IsActiveAndEnabled() && tool->isActive) return tool;
    }
    return nullptr;
  }
};

TEST_P(AmmoRowScenarioTest, TheRowShowsWhatIsLeftInHandFromTheFirstFrame) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting) << "the main player's turn";
  HittingBehaviour* tool = nullptr;
  // The Hitting phase can begin before the tool is in hand, hence the wait; the assignment keeps
  // the tool found for the shot below.
  ASSERT_TRUE(StepUntil([&] { return (tool = ToolInHand()) != nullptr; }, 20.0));
  Step(30);  // the hitting screen fades in
  const AmmoStack* row = ShownRow();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->egg->ActiveSelf(), GetParam().tool == LevelTool::Egg);
  EXPECT_EQ(row->ball->ActiveSelf(), GetParam().tool == LevelTool::Ball);
  if (GetParam().tool != LevelTool::Rifle) {
    EXPECT_EQ(RoundsShown(*row), 0) << "eggs and kicks never run out";
    EXPECT_EQ(row->count->GetText(), "\u221E");
    return;
  }
  EXPECT_EQ(RoundsShown(*row), HittingBehaviour::kRoundsPerRound) << "before the first shot";
  // Spends a round directly, without a press. No frame is stepped before the row is read, so it
  // must change within this call.
  tool->DecreaseAmmo();
  EXPECT_EQ(RoundsShown(*row), HittingBehaviour::kRoundsPerRound - 1);
  EXPECT_EQ(row->count->GetText(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, AmmoRowScenarioTest,
                         ::testing::Values(LevelCase{"Rifle", 0, 2, LevelTool::Rifle},
                                           LevelCase{"Eggs", 7, 1, LevelTool::Egg},
                                           LevelCase{"Football", 8, 2, LevelTool::Ball}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           // The name becomes part of the test's name, so it may hold only
                           // letters, digits and underscores.
                           return info.param.name;
                         });

}  // namespace
}  // namespace bp::test
