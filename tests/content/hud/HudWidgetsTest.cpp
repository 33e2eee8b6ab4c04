/*
 * Builds single HUD widgets by hand, without the game's scenes, and checks the state they show.
 * Objects are created and wired inside Build; the test then calls the widget or steps the engine,
 * and reads back texts, active flags, scales or triggers. Saved data goes to a store owned by the
 * fixture. The finish line and the round number are static, so the code that sets them also puts
 * them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/hud/AmmoStack.h"
#include "content/hud/ClipAnimator.h"
#include "content/hud/DistanceSlider.h"
#include "content/hud/HudPanels.h"
#include "content/hud/MoneyCounter.h"
#include "content/hud/ShootingOnboarder.h"
#include "content/hud/TutorialHints.h"
#include "content/screens/ScreenBuilder.h"
#include "core/ReferencePoints.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"
#include "tournament/GameManager.h"
#include "tournament/TournamentController.h"

namespace {

using MainGame::Management::GameManager;

using content::hud::AmmoStack;

class HudWidgetsTest : public bp::test::EngineFixture {
 protected:
  // GameDataX keeps a pointer to this store, so it reads and writes the fixture's own memory and
  // no test sees another's data.
  HudWidgetsTest() { GameDataX::SetStore(&store); }
  // Runs before the `store` member is destroyed, so GameDataX is not left pointing at a dead
  // object.
  ~HudWidgetsTest() override { GameDataX::SetStore(nullptr); }

  // References set in the callback are all in place by the time EndBuild is called.
  void Build(const std::function<void()>& build) {
    engine.Components().BeginBuild();
    build();
    engine.Components().EndBuild();
  }

  bp::MemorySettingsStore store;
};

struct AmmoCase {
  MainGame::Shots::AmmoChanged ammo;
  int roundsShown;
  const char* count;
  bool egg;
  bool ball;
};

TEST_F(HudWidgetsTest, TheAmmunitionShowsWhatIsLeftInHand) {
  using MainGame::Management::LevelTool;
  AmmoStack* stack = nullptr;
  Build([&] {
    stack = &Create("Ammo").AddComponent<AmmoStack>();
    // Four icons are the most the stack can light; larger amounts need the count text.
    for (int i = 0; i < 4; ++i) stack->rounds.push_back(&Create("Round"));
    stack->egg = &Create("Egg");
    stack->ball = &Create("Ball");
    stack->count = &Create("Count").AddComponent<bp::ui::Text>();
  });
  // Nine rounds light all four icons and add "x9", four fit without text, and minus two lights
  // none. With the second field true the icons go dark even with 3 in hand, and the endless sign
  // shows, beside a tool if there is one.
  for (const AmmoCase& c : {
           AmmoCase{{3, false}, 3, "", false, false},
           AmmoCase{{4, false}, 4, "", false, false},
           AmmoCase{{9, false}, 4, "x9", false, false},
           AmmoCase{{0, false}, 0, "", false, false},
           AmmoCase{{-2, false}, 0, "", false, false},
           AmmoCase{{3, true}, 0, "\u221E", false, false},
           AmmoCase{{3, true, LevelTool::Egg}, 0, "\u221E", true, false},
           AmmoCase{{3, true, LevelTool::Ball}, 0, "\u221E", false, true},
           AmmoCase{{2, false}, 2, "", false, false},
       }) {
    // One stack serves every row, so each also checks that the row before was cleared: the last
    // must drop the endless sign and the ball.
    stack->Show(c.ammo);
    int active = 0;
    for (const auto& round : stack->rounds) active += round->ActiveSelf() ? 1 : 0;
    const auto tool = static_cast<int>(c.ammo.tool);
    EXPECT_EQ(active, c.roundsShown) << c.ammo.remaining << " " << tool;
    EXPECT_EQ(stack->count->GetText(), c.count) << c.ammo.remaining << " " << tool;
    EXPECT_EQ(stack->egg->ActiveSelf(), c.egg) << tool;
    EXPECT_EQ(stack->ball->ActiveSelf(), c.ball) << tool;
  }
}

TEST_F(HudWidgetsTest, APosterShowsThePrizeOfTheLevelAndStartsItThroughTheMenu) {
  content::hud::MinigamePoster* poster = nullptr;
  bp::ui::Button* play = nullptr;
  Build([&] {
    bp::GameObject& card = Create("Poster");
    // Kept off while it is wired, so that switching it on below happens with its text, group and
    // button in place.
    card.SetActive(false);
    poster = &card.AddComponent<content::hud::MinigamePoster>();
    poster->prizeText = &Create("Prize").AddComponent<bp::ui::Text>();
    poster->group = &card.AddComponent<bp::ui::CanvasGroup>();
    play = &Create("Play").AddComponent<bp::ui::Button>();
    poster->playButton = play;
  });
  int pressed = 0;
  // Stands in for the menu: the poster starts its game by pressing this button, and the counter
  // shows that it did so once.
  play->onClick.AddListener([&] { ++pressed; });
  poster->Owner().SetActive(true);
  // No reward table is loaded: the default reward.
  EXPECT_EQ(poster->prizeText->GetText(), "+200");
  poster->ClickedStartMinigame();
  EXPECT_EQ(pressed, 1);
  // Twenty frames, a third of a second, cover the fade.
  Step(20);
  EXPECT_FALSE(poster->Owner().ActiveSelf()) << "faded away";
}

TEST_F(HudWidgetsTest, TheRunningHintStopsMovingOnceItHasGone) {
  bp::GameObject* group = nullptr;
  Build([&] {
    group = &Create("Running");
    content::screens::ScreenBuilder b(*scene);
    content::hud::AddRunningHints(b, *group);
  });
  auto* hints = group->GetComponentInChildren<content::hud::ClipAnimator>();
  ASSERT_NE(hints, nullptr);
  hints->SetTrigger("Play");
  Step(30);
  auto& tweens = bp::tween::Tweens();
  // Counts the objects under the group that have a tween running, inactive ones included.
  const auto moving = [&] {
    int count = 0;
    for (auto* place : group->GetComponentsInChildren<bp::ui::RectTransform>(true)) {
      count += tweens.IsTweening(bp::tween::KeyOf(place->Owner())) ? 1 : 0;
    }
    return count;
  };
  EXPECT_GT(moving(), 0) << "the finger glides while the hint shows";
  // Five seconds outlast the hint, so a tween still alive now would be one that nobody stopped.
  Step(5 * 60);
  EXPECT_EQ(moving(), 0) << "an unseen finger would lay the screen out every frame";
  hints->SetTrigger("DodgeTutorial");
  Step(30);
  EXPECT_GT(moving(), 0);
  // Here the hint is cut off in the middle of its clip, so its tweens must end with the object and
  // not by running out.
  hints->Owner().SetActive(false);
  Step();
  EXPECT_EQ(moving(), 0) << "switched off with the dodge";
}

TEST(GroupedThousands, ReadsAtAGlance) {
  // 999 and 1000 stand on either side of the first comma; 1234567 needs two, and 123456 has a full
  // leading group.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {1234567, "1,234,567"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(content::hud::GroupedThousands(value), text);
  }
}

TEST_F(HudWidgetsTest, TheDistanceBarFollowsTheRunnerAndShowsASkullWhenHeIsOut) {
  bp::GameObject& finish = Create("Finish");
  // The runner starts at 0 and the line is at 40, so standing at 30 gives 30 / 40 = 0.75.
  finish.GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
  ReferencePoints::finishLine = &finish;
  bp::GameObject& runner = Create("Runner");
  bp::GameObject& skull = Create("Skull");
  skull.SetActive(false);
  bp::ui::Slider* slider = nullptr;
  Build([&] {
    bp::GameObject& bar = Create("Bar");
    slider = &bar.AddComponent<bp::ui::Slider>();
    auto& distance = bar.AddComponent<content::hud::DistanceSlider>();
    distance.targetTransform = &runner;
    distance.deadImage = &skull;
  });
  // The bar waits before it follows; the delay is turned into frames at 60 a second, with two to
  // spare for rounding.
  Step(static_cast<int>(content::hud::DistanceSlider::kStartDelay * 60.0) + 2);
  runner.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
  Step();
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  runner.SetActive(false);
  Step();
  EXPECT_TRUE(skull.ActiveSelf());
  runner.SetActive(true);
  // Following him would give 20 / 40 = 0.5; the bar must keep 0.75 even though he is active again.
  runner.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
  Step();
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f) << "stops where he fell";
  // The finish object belongs to this test, while the reference to it is static and would outlast
  // it.
  ReferencePoints::finishLine.Reset();
}

class ShootingOnboarderTest : public HudWidgetsTest {
 protected:
  void SetUp() override {
    TournamentController::Round = 1;
    Build([&] {
      game = &Create("Game").AddComponent<GameManager>();
      bp::GameObject& hint = Create("Onboarder");
      onboarder = &hint.AddComponent<content::hud::ShootingOnboarder>();
      bp::GameObject& clip = Create("Clip");
      clip.GetTransform().SetParent(&hint.GetTransform());
      animator = &clip.AddComponent<content::hud::ClipAnimator>();
      // The clips do nothing, because the tests look only at which name was triggered last.
      for (const char* name : {"Drag", "Release"}) {
        animator->clips[name] = [] {};
      }
    });
    // Gives the new components a frame before a test calls Show.
    Step();
  }
  void TearDown() override {
    TournamentController::Round = 0;
    HudWidgetsTest::TearDown();
  }

  GameManager* game = nullptr;
  content::hud::ShootingOnboarder* onboarder = nullptr;
  content::hud::ClipAnimator* animator = nullptr;
};

TEST_F(ShootingOnboarderTest, TheHintFollowsTheFingerUntilSomeoneDies) {
  onboarder->Show();
  EXPECT_EQ(animator->lastTrigger, "Drag");
  // The finger goes down on the first frame and up on the fourth: the steps of 1, 2 and 1 below
  // land on the press, the last frame held and the release.
  bp::Input::Script().Press(0, {300.0f, 300.0f}).Release(3);
  Step();
  EXPECT_EQ(animator->lastTrigger, "Release") << "finger down";
  Step(2);
  EXPECT_EQ(animator->lastTrigger, "Release") << "still down";
  Step();
  EXPECT_EQ(animator->lastTrigger, "Drag") << "finger up";
  // The hint destroys itself, so it is watched through a handle that turns false; `onboarder` must
  // not be used after that.
  bp::Ref<bp::GameObject> hint = &onboarder->Owner();
  game->IsAnyPlayerDied = true;
  Step(2);
  EXPECT_FALSE(hint) << "gone with the first death";
}

}  // namespace
