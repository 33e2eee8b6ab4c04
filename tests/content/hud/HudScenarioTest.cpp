/*
 * Runs the game's scenes with an automatic player and checks what the HUD shows along the way:
 * hints, round-end text, crosshair, panels and camera. A test calls StartGame, steps until a
 * condition on the screen, camera or clock holds, then reads the widgets through UIManager and the
 * current controller. Anything that must shape the run from its start, such as a setting, a
 * statistic or the text layouter, is set before StartGame. A round reload builds a new scene, so
 * widgets are looked up again after it instead of being kept across it.
 */
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "characters/AIPlayer.h"
#include "content/hud/ClipAnimator.h"
#include "content/hud/Crosshair.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudPanels.h"
#include "content/hud/ShootingOnboarder.h"
#include "content/screens/ScreenBuilder.h"
#include "gameui/GameStartWarner.h"
#include "gameui/UIManager.h"
#include "mechanics/Rifle.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SdfTextLayouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"
#include "tournament/CameraManager.h"
#include "tournament/TournamentController.h"

namespace {

using Core::CameraView;
using Group = UIGroupController::Group;
using Stats = GameDataX::Statistics;

// Measured on the screen, so elements under different parents and scales can be compared directly.
float ScreenMiddleX(const bp::GameObject& element) {
  return bp::ui::FrameOf(element.GetTransform()).ScreenBounds().Center().x;
}

// The active camera is tested for null first; otherwise a missing active camera would equal a
// missing view and count as live.
bool LiveView(CameraView view) {
  const auto* cameras = Core::CameraManager::Instance();
  return cameras && cameras->ActiveCamera() && cameras->ActiveCamera() == cameras->GetCamera(view);
}

// The world box of everything `renderer` draws, as placed now.
bp::Bounds WorldBoundsOf(const bp::MeshRenderer& renderer) {
  const bp::Bounds local = renderer.GetMesh()->LocalBounds();
  const bp::Transform& place = renderer.Owner().GetTransform();
  // Starts inside out, so the first corner replaces both ends whatever its sign.
  bp::Bounds world{bp::Vec3(1e9f), bp::Vec3(-1e9f)};
  // The three bits of `corner` pick max or min for each axis: corner 5, binary 101, takes max x,
  // min y and max z. All eight are needed because a rotation can make any of them the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const bp::Vec3 at{corner & 1 ? local.max.x : local.min.x,
                      corner & 2 ? local.max.y : local.min.y,
                      corner & 4 ? local.max.z : local.min.z};
    const bp::Vec3 out = place.TransformPoint(at);
    world.min = glm::min(world.min, out);
    world.max = glm::max(world.max, out);
  }
  // The box is aligned to the world axes, so for a turned mesh it is roomier than the mesh: it may
  // contain a point just outside the drawn surface, but it does not miss one inside the local box.
  return world;
}

class HudScenarioTest : public bp::test::ScenarioFixture {
 protected:
  HudScenarioTest() : ScenarioFixture(/*autoplay=*/true) {}

  // Answers false while there is no UIManager, so it can be polled from the first frame and across
  // reloads.
  static bool Shown(Group group) {
    const auto* ui = UIManager::Instance();
    return ui && ui->uiGroupController.ActiveGroup() == group;
  }
  // Needs a living UIManager; call it once Shown has been true for the present scene.
  static bp::GameObject& GroupObject(Group group) {
    return UIManager::Instance()->uiGroupController.GetCanvasGroup(group).Owner();
  }
  static content::hud::ClipAnimator& RunningHints() {
    return *GroupObject(Group::Running).GetComponentInChildren<content::hud::ClipAnimator>(true);
  }
  // A pointer, unlike RunningHints, because null is an expected answer: the hint is gone after the
  // first kill.
  static content::hud::ShootingOnboarder* ShootingHint() {
    return GroupObject(Group::Shooting)
        .GetComponentInChildren<content::hud::ShootingOnboarder>(true);
  }
  // Steps until a round scene after the present one shows `group`. The old scene is known
  // by a weak handle: the new controller may be built where the old one was freed.
  bool UntilANewSceneShows(Group group) {
    const bp::Ref<TournamentController> before = &Controller();
    // The group alone is not enough, since the scene now on show may already satisfy it. Once the
    // old controller is destroyed the handle reads null, and the next controller counts as new.
    return StepUntil([&] { return &Controller() != before.Get() && Shown(group); }, 400.0);
  }
};

// Over three runs the counter reads 1, 2, 2: the first plays the clip, the second moves the count
// on without playing one, and the third changes nothing while dodging is off.
TEST_F(HudScenarioTest, TheRunningHintPlaysInTheFirstRunOnly) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return Shown(Group::Running); }, 400.0));
  EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), 1);
  EXPECT_EQ(RunningHints().lastTrigger, "Play");
  ASSERT_TRUE(UntilANewSceneShows(Group::Running));
  EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), 2) << "the dodge hint is due next";
  // This is the new scene's animator, so an empty trigger means that no clip was asked for in this
  // run.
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
  // Makes sure the death was counted before the hint's disappearance is put down to it.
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
  // The count stays at 2 for as long as the game is frozen; only the dodge moves it to 3.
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
    // What the eye sees is the text's own alpha times that of its groups, so either factor at zero
    // hides the line.
    const float seen = line->Alpha() * bp::ui::GroupStateOf(line->Owner()).alpha;
    EXPECT_EQ(seen, 0.0f) << line->GetText();
  }
}

TEST_F(HudScenarioTest, TheRoundEndPlateStaysCentredAndHoldsItsLongestLine) {
  // Headless runs lay no text out; this one needs the widths of real letters.
  bp::ui::Ui().SetTextLayouter(std::make_shared<bp::ui::SdfTextLayouter>());
  StartGame();
  ASSERT_TRUE(StepUntil([] { return Shown(Group::Shooting); }, 400.0));
  UIManager& ui = *UIManager::Instance();
  const RoundEndText& text = *ui.roundEndText;
  const float middle = ScreenMiddleX(ui.Owner());
  // A slowed close-up, as at a round-ending kill.
  bp::Time::SetScale(GameDataX::Constants::SlowedTimeScale);
  ui.ShowRoundEnd(RoundEndStatus::EveryonePastFinishMissed, "");
  // Read with no step in between: ShowRoundEnd itself sets the starting size of the punch.
  ASSERT_FLOAT_EQ(text.Owner().GetTransform().LocalScale().x, 0.9f);
  // Scaling about an edge would show here: a plate 800 wide, shrunk to 0.9 about its left side,
  // would have its middle 40 too far left.
  EXPECT_NEAR(ScreenMiddleX(text.backing->Owner()), middle, 1.0f) << "it grows about its middle";
  EXPECT_NEAR(ScreenMiddleX(text.upperLine->Owner()), middle, 1.0f);

  bp::ui::Text& upper = *text.upperLine;
  const bp::ui::UiRect laidOut = upper.CurrentLayout().bounds;
  // An empty layout would pass both upper limits below without proving anything.
  ASSERT_GT(laidOut.Size().x, 0.0f);
  // Two rows would stand about two font sizes high, so a limit of one and a half tells them from
  // one.
  EXPECT_LT(laidOut.Size().y, 1.5f * upper.FontSize()) << "one row";
  const auto* plate = text.backing->Owner().GetComponent<bp::ui::RectTransform>();
  EXPECT_LE(laidOut.Size().x, plate->SizeDelta().x) << "the line fits its plate";

  Step(62);  // a little over one real second, a third of that in game time
  // On the slowed clock only part of the punch would have run by now, and the scale would still be
  // short of 1.
  EXPECT_FLOAT_EQ(text.Owner().GetTransform().LocalScale().x, 1.0f)
      << "the punch runs in real time";
}

TEST_F(HudScenarioTest, SHOOTGrowsNoWiderThanTheScreenInsideItsMargins) {
  bp::ui::Ui().SetTextLayouter(std::make_shared<bp::ui::SdfTextLayouter>());
  StartGame();
  // Polled from the start of the game, so each link on the way to the text may still be missing.
  const auto shoot = [] {
    const auto* ui = UIManager::Instance();
    const bp::ui::Text* word = ui && ui->warner ? ui->warner->text.Get() : nullptr;
    return word && word->GetText() == "<b>SHOOT!</b>";
  };
  ASSERT_TRUE(StepUntil(shoot, 400.0));
  bp::ui::Text& word = *UIManager::Instance()->warner->text;
  Step(40);  // grown, not yet shrinking
  const auto* box = word.Owner().GetComponent<bp::ui::RectTransform>();
  const bp::ui::UiRect laidOut = word.CurrentLayout().bounds;
  ASSERT_GT(laidOut.Size().x, 0.0f);
  // Two limits work together: the letters fit their box, and the box fits the screen less a margin
  // on either side.
  EXPECT_LE(laidOut.Size().x, box->Size().x);
  EXPECT_LT(laidOut.Size().y, 1.5f * word.FontSize()) << "one row";
  EXPECT_LE(box->Size().x, content::screens::kWidth - 2.0f * content::hud::kSafeSide);
  // Keeps the width limits from being met simply by shrinking the letters.
  EXPECT_GT(word.FontSize(), 0.8f * GameStartWarner::kFullSize) << "still a big word";
}

TEST_F(HudScenarioTest, TheCrosshairStepsAsideForTheKillZoom) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return Shown(Group::Shooting); }, 400.0));
  const bp::GameObject* mark = bp::FindObject(Rifle::kCrosshairName);
  ASSERT_NE(mark, nullptr);
  const auto& shown = *mark->GetComponent<bp::ui::CanvasGroup>();
  EXPECT_EQ(shown.Alpha(), 1.0f);
  AIPlayer* victim = Runner();
  ASSERT_NE(victim, nullptr);
  victim->Die();
  // No step comes before this check, so the camera has to change within the call to Die.
  ASSERT_TRUE(LiveView(CameraView::ZoomerCam)) << "a one-kill round zooms on its kill";
  // Twelve frames leave time for the crosshair to fade.
  Step(12);
  EXPECT_EQ(shown.Alpha(), 0.0f);
}

TEST_F(HudScenarioTest, TheRoundPanelPopsEachTimeTheBottleComes) {
  StartGame();
  for (int round = 0; round < 2; ++round) {
    // Any bottle view will do for the first pass; the second must wait for a new scene, or the
    // panel that has already popped would be examined again.
    ASSERT_TRUE(round == 0 ? StepUntil([] { return Shown(Group::Bottle); }, 400.0)
                           : UntilANewSceneShows(Group::Bottle));
    auto* panel =
        GroupObject(Group::Bottle).GetComponentInChildren<content::hud::GameInfoPanel>(true);
    ASSERT_NE(panel, nullptr);
    const auto* pop = panel->Owner().GetComponent<content::hud::ClipAnimator>();
    EXPECT_EQ(pop->lastTrigger, "Play") << round;
    // Below full size at the moment the group appears: the pop has begun and has not yet finished.
    EXPECT_LT(panel->Owner().GetTransform().LocalScale().x, 1.0f) << round;
    Step(40);
    EXPECT_NEAR(panel->Owner().GetTransform().LocalScale().x, 1.0f, 1e-4f) << round;
  }
}

// The first turn of a tournament on each of the three kinds of course.
class TurnStartTest : public HudScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(TurnStartTest, TheFollowViewStartsInTheOpen) {
  // The number of finished games selects the course, so it has to be stored before the scenes
  // load.
  Stats::SetGamesFinished(GetParam());
  StartGame();
  ASSERT_TRUE(StepUntil([] { return LiveView(CameraView::FollowCam); }, 400.0));
  // The view cuts in from straight above the bottle: it is seen from its first frame.
  const bp::Vec3 eye = Core::CameraManager::Instance()->ActiveCamera()->UpdateState().position;
  // A camera still resting at the origin fails here and does not slip through the loop below.
  ASSERT_GT(eye.y, 1.0f);
  for (const bp::MeshRenderer* renderer : bp::FindAll<bp::MeshRenderer>()) {
    // WorldBoundsOf dereferences the mesh, so renderers without one must be skipped.
    if (!renderer->GetMesh()) continue;
    EXPECT_FALSE(WorldBoundsOf(*renderer).Contains(eye))
        << "the camera at " << eye.x << ", " << eye.y << ", " << eye.z << " is inside "
        << renderer->Owner().Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Courses, TurnStartTest, ::testing::Values(0, 1, 2));

}  // namespace
