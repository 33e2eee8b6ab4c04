// The ball and egg screen serves four games; its header must name the level's own.

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "content/hud/MinigameTitle.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

namespace {

using Group = UIGroupController::Group;
using MainGame::Management::GameState;

// A saved game that leads to a certain level, and the title expected there. The title also names
// the test, so it must be unique and made of letters and digits only.
struct LevelCase {
  int gamesWon;
  int shootingMode;
  const char* title;
};

class MinigameTitleTest : public bp::test::ScenarioFixture,
                          public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MinigameTitleTest, TheHeaderNamesTheLevelsGame) {
  // Wins and mode together decide the level, so both are stored before the game starts.
  GameDataX::Statistics::SetGamesWon(GetParam().gamesWon);
  GameDataX::Set(SettingsKeys::ShootingMode, GetParam().shootingMode);
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting) << "a ball level opens with his turn";
  // The same group serves all the cases, whatever the title says.
  ASSERT_EQ(UIManager::Instance()->uiGroupController.ActiveGroup(), Group::Football);
  // Gives the title a frame to write its text.
  Step();
  const auto* title = bp::FindFirst<content::hud::MinigameTitle>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text->GetText(), fmt::format("<b>{}</b>", GetParam().title));
}

// Golf and Pilates share a mode and differ only in wins.
INSTANTIATE_TEST_SUITE_P(BallLevels, MinigameTitleTest,
                         ::testing::Values(LevelCase{8, 2, "Football"}, LevelCase{5, 1, "Golf"},
                                           LevelCase{2, 1, "Pilates"}),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
