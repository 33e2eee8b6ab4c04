#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "characters/AIPlayer.h"
#include "content/hud/ClipAnimator.h"
#include "content/hud/ShootingOnboarder.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"
#include "ui/UIManager.h"

namespace {

using Group = UIGroupController::Group;
using Stats = GameDataX::Statistics;

class HudScenarioTest : public bp::test::ScenarioFixture {
 protected:
  HudScenarioTest() : ScenarioFixture(/*autoplay=*/true) {}

  static bool Shown(Group group) {
    const auto* ui = UIManager::Instance();
    return ui && ui->uiGroupController.ActiveGroup() == group;
  }
  static bp::GameObject& GroupObject(Group group) {
    return UIManager::Instance()->uiGroupController.GetCanvasGroup(group).Owner();
  }
  static content::hud::ClipAnimator& RunningHints() {
    return *GroupObject(Group::Running).GetComponentInChildren<content::hud::ClipAnimator>(true);
  }
  static content::hud::ShootingOnboarder* ShootingHint() {
    return GroupObject(Group::Shooting)
        .GetComponentInChildren<content::hud::ShootingOnboarder>(true);
  }
  // Steps until a round scene after the present one shows `group`. The old scene is known
  // by a weak handle: the new controller may be built where the old one was freed.
  bool UntilANewSceneShows(Group group) {
    const bp::Ref<TournamentController> before = &Controller();
    return StepUntil([&] { return &Controller() != before.Get() && Shown(group); }, 400.0);
  }
};

TEST_F(HudScenarioTest, TheRunningHintPlaysInTheFirstRunOnly) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return Shown(Group::Running); }, 400.0));
  EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), 1);
  EXPECT_EQ(RunningHints().lastTrigger, "Play");
  ASSERT_TRUE(UntilANewSceneShows(Group::Running));
  EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), 2) << "the dodge hint is due next";
  EXPECT_EQ(RunningHints().lastTrigger, "");
  ASSERT_TRUE(UntilANewSceneShows(Group::Running));
  EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), 2) << "dodging is off by default";
  EXPECT_EQ(RunningHints().lastTrigger, "");
}

TEST_F(HudScenarioTest, TheShootingHintPlaysInTheFirstShootingTurnOnly) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return Shown(Group::Shooting); }, 400.0));
  EXPECT_EQ(Stats::TimesShootingTutorialPlayed(), 1);
  ASSERT_NE(ShootingHint(), nullptr);
  EXPECT_TRUE(ShootingHint()->IsShowing());
  // The bot's aim is luck; the first kill is not.
  AIPlayer* victim = Runner();
  ASSERT_NE(victim, nullptr);
  victim->Die();
  ASSERT_GT(Controller().diedAICount, 0);
  Step(2);
  EXPECT_EQ(ShootingHint(), nullptr) << "gone with the first kill";
  ASSERT_TRUE(UntilANewSceneShows(Group::Shooting));
  EXPECT_EQ(Stats::TimesShootingTutorialPlayed(), 1);
  ASSERT_NE(ShootingHint(), nullptr);
  EXPECT_FALSE(ShootingHint()->IsShowing());
}

TEST_F(HudScenarioTest, TheDodgeHintFreezesTheThirdRunUntilTheBotDodges) {
  GameDataX::Set(SettingsKeys::IsDodgeAvailable, 1);
  StartGame();
  ASSERT_TRUE(StepUntil([] { return bp::Time::Scale() == 0.0f; }, 600.0));
  EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), 2);
  EXPECT_EQ(RunningHints().lastTrigger, "DodgeTutorial");
  const bp::GameObject& hints = RunningHints().Owner();
  ASSERT_TRUE(StepUntil([] { return bp::Time::Scale() == 1.0f; }, 5.0)) << "the bot dodges";
  EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), 3);
  EXPECT_FALSE(hints.ActiveSelf());
}

TEST_F(HudScenarioTest, NoRoundEndTextShowsOverTheLeaderboard) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return Shown(Group::Leaderboard); }, 900.0));
  const RoundEndText& text = *UIManager::Instance()->roundEndText;
  for (const bp::ui::Text* line : {text.upperLine.Get(), text.lowerLine.Get()}) {
    const float seen = line->Alpha() * bp::ui::GroupStateOf(line->Owner()).alpha;
    EXPECT_EQ(seen, 0.0f) << line->GetText();
  }
}

}  // namespace
