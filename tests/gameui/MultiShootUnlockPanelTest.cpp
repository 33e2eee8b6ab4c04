// The multi-shot unlock panel of the hybrid mode's first wins: the bar's fill and text, the
// unlock on the third win, and the way on to the next popup.

#include "gameui/MultiShootUnlockPanel.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "core/Provided.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Stats = GameDataX::Statistics;

// Counts how often the queue was asked for its next popup.
class CountingFlow final : public LevelEndFlow {
 public:
  // The provider asks this for the current flow. It gives null when no fixture is alive, so
  // nothing reaches a flow that is gone.
  static CountingFlow* Instance() { return live; }
  static inline CountingFlow* live = nullptr;

  bool IsTournamentWon() const override { return true; }
  bool ApplyLevelReward() override { return false; }
  float ClothRewardAddedPercentage() const override { return 0.0f; }
  void BindLevelCompleted() override {}
  // Moving on may mean another popup or, with the queue empty, the reload of the menu. Both raise
  // the same counter, so the tests need not know which one the queue chose.
  void Present(UIGroupController::Group, bool) override { ++nextAsked; }
  void ReloadToMenu() override { ++nextAsked; }

  int nextAsked = 0;
};

class MultiShootUnlockPanelTest : public bp::test::UiFixture {
 protected:
  // `flow` is a member and so already exists when this body runs. It is registered before Build,
  // so that the manager and the panel can find it from the start.
  MultiShootUnlockPanelTest() {
    CountingFlow::live = &flow;
    Core::Provided<LevelEndFlow>::BySingleton<CountingFlow>();
    Build({Group::MultiShootUnlockPanel}, [&](UIManager&) {
      bp::GameObject& card = Create("Panel");
      panel = &card.AddComponent<MultiShootUnlockPanel>();
      panel->panel = &card.AddComponent<bp::ui::CanvasGroup>();
      panel->progressFiller = &Create("Fill").AddComponent<bp::ui::Image>();
      panel->progressText = &Create("Percent").AddComponent<bp::ui::Text>();
      panel->doneButton = &Create("Done");
      panel->skipButton = &Create("Skip");
      panel->bottomImage = &Create("Mode");
      panel->modeImage = &Create("Locked");
      panel->unlockedSprite = &Create("Unlocked");
    });
    // The alpha and fill are set to wrong values on purpose, so the test can tell that Show sets
    // both itself rather than relying on what the scene left there.
    panel->panel->SetAlpha(0.2f);
    panel->progressFiller->SetFillAmount(0.9f);
  }
  // Cleared in the destructor body, which runs before the members are destroyed, so `live` never
  // points to a dead flow.
  ~MultiShootUnlockPanelTest() override { CountingFlow::live = nullptr; }

  float Fill() const { return panel->progressFiller->FillAmount(); }
  std::string Text() const { return panel->progressText->GetText(); }

  CountingFlow flow;
  MultiShootUnlockPanel* panel = nullptr;
};

// `from` and `to` are shares of the three wins needed: the second win fills the bar from 1/3 to
// 2/3.
struct FillCase {
  int gamesWon;
  float from;
  float to;
  const char* lastText;
  bool unlocks;
};

class MultiShootFillTest : public MultiShootUnlockPanelTest,
                           public ::testing::WithParamInterface<FillCase> {};

// Each frame adds 1/25 of the way. For the second win the first frame gives 0.3333 + 0.3333 / 25 =
// 0.3467. After 26 frames in all, one more than the 25 needed, the fill must rest on its end value
// without overshooting.
TEST_P(MultiShootFillTest, TheBarFillsFromTheWinsBeforeToTheWinsNow) {
  const FillCase& c = GetParam();
  Stats::SetGamesWon(c.gamesWon);
  int closed = 0;
  panel->closed.AddListener([&] { ++closed; });
  panel->Show();
  EXPECT_FLOAT_EQ(panel->panel->Alpha(), 1.0f) << "fully shown at once";
  EXPECT_FALSE(panel->skipButton->ActiveSelf());
  Step();
  EXPECT_NEAR(Fill(), c.from + (c.to - c.from) / 25.0f, 1e-4f);
  Step();
  EXPECT_GT(Fill(), c.from);
  EXPECT_LT(Fill(), c.to);
  Step(24);
  EXPECT_FLOAT_EQ(Fill(), c.to) << "stops exactly at the wins' share";
  EXPECT_EQ(Text(), c.lastText);
  StepRealSeconds(0.3);
  EXPECT_FLOAT_EQ(panel->panel->Alpha(), 1.0f) << "held a third of a second";
  EXPECT_EQ(flow.nextAsked, 0);
  // Long enough for the hold to end and for what follows it: the fade out on the first two wins,
  // or the unlock with its pictures and button on the third.
  StepRealSeconds(1.2);
  EXPECT_EQ(panel->doneButton->ActiveSelf(), c.unlocks);
  EXPECT_EQ(panel->unlockedSprite->ActiveSelf(), c.unlocks);
  EXPECT_EQ(panel->modeImage->ActiveSelf(), !c.unlocks);
  if (c.unlocks) {
    EXPECT_NEAR(panel->bottomImage->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "grown back";
    EXPECT_EQ(flow.nextAsked, 0) << "the done button waits for the player";
    // Clicked twice without a frame between, as a hasty player would. The panel must still close
    // once and ask for one popup, which the two counts at the end check.
    panel->OnClickDoneButton();
    panel->OnClickDoneButton();
    StepRealSeconds(1.0);
  }
  EXPECT_FLOAT_EQ(panel->panel->Alpha(), 0.0f) << "faded out";
  EXPECT_EQ(flow.nextAsked, 1) << "then the next popup, once";
  EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(HybridWins, MultiShootFillTest,
                         ::testing::Values(FillCase{1, 0.0f, 1.0f / 3.0f, "%34", false},
                                           FillCase{2, 1.0f / 3.0f, 2.0f / 3.0f, "%67", false},
                                           FillCase{3, 2.0f / 3.0f, 1.0f, "%100", true}),
                         [](const auto& info) {
                           // Names each instance after its wins, such as GamesWon3. The names must
                           // be unique and may hold only letters, digits and underscores.
                           return "GamesWon" + std::to_string(info.param.gamesWon);
                         });

// The number shown is not the bar's exact share: one win is 33.3 percent but reads 34, and no win
// reads 1. From three wins on it is held at 100.
TEST(MultiShootUnlockPanelText, ThePercentSignComesFirst) {
  EXPECT_EQ(MultiShootUnlockPanel::PercentText(67), "%67");
  EXPECT_EQ(MultiShootUnlockPanel::FinalPercent(0), 1);
  EXPECT_EQ(MultiShootUnlockPanel::FinalPercent(3), 100) << "never past a full bar";
  EXPECT_EQ(MultiShootUnlockPanel::FinalPercent(7), 100);
}

}  // namespace
