/*
 * Checks how the interface switches between groups of screens, one shown at a time. The fixture
 * builds a manager with a few groups and an audio manager that knows the click sound, then tests
 * drive the controller inside it. SetActiveGroup changes touch blocking at once, while alpha and
 * interactivity follow over a fade in real time. Taps registered through OnTap depend on that
 * state: they act only when their group is shown and its fade has ended, and at most once a frame.
 */
#include "gameui/UIGroupController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "core/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundEffects.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace {

using Group = UIGroupController::Group;

class UIGroupControllerTest : public bp::test::UiFixture {
 protected:
  void SetUp() override {
    // Leaderboard is left out on purpose of the tests below, which use it as the group without a
    // screen.
    Build({Group::Bottle, Group::Running, Group::ContinuePanel}, [this](UIManager&) {
      auto& audio = Create("Audio");
      audio.AddComponent<Core::Audio::AudioSourceManager>().initialAudioSourceCount = 1;
      audio.AddComponent<Core::Audio::AudioManager>().clipsAndLabels.push_back(
          {Core::Audio::ClipLabel::Click, {click}});
    });
    // Points into the manager, so it can be taken only after Build has made one.
    groups = &ui->uiGroupController;
  }
  // Sources sounding the click now.
  int ClicksSounding() const {
    int clicks = 0;
    for (const auto& source :
         Core::Audio::AudioManager::Instance()->audioSourceManager->audioSources) {
      // Both conditions bind before the question mark, so a source counts when it is playing and
      // its clip is this very click.
      clicks += source->IsPlaying() && source->Clip() == click ? 1 : 0;
    }
    return clicks;
  }

  UIGroupController* groups = nullptr;
  bp::ClipPtr click = bp::SynthesizeEffect(bp::SoundEffect::Click, 0);
};

// The continue offer stands over the moment the player fell; the next group lets go.
TEST_F(UIGroupControllerTest, TheContinuePanelHoldsTheViewUntilAnotherGroupShows) {
  auto& eye = Create("Camera");
  // The controller is never handed this camera; the main camera tag is what marks it as the one to
  // hold.
  eye.SetTag(bp::Camera::kMainCameraTag);
  auto& camera = eye.AddComponent<bp::Camera>();
  groups->SetActiveGroup(Group::Running);
  EXPECT_FALSE(camera.holdsLastView);
  groups->SetActiveGroup(Group::ContinuePanel);
  EXPECT_TRUE(camera.holdsLastView);
  groups->SetActiveGroup(Group::Running);
  EXPECT_FALSE(camera.holdsLastView);
}

TEST_F(UIGroupControllerTest, GroupsCrossFadeOnRealTimeEvenWhenTheGameIsFrozen) {
  groups->SetActiveGroup(Group::Bottle);
  StepRealSeconds(0.5);
  // With the scale at 0 game time stands still, so a fade that moved with it would stay at its
  // start.
  bp::Time::SetScale(0.0f);
  groups->SetActiveGroup(Group::Running);
  // No frame has passed since the switch. The incoming group takes touches at once and the
  // outgoing one stops, so a touch cannot land on a screen that is leaving.
  EXPECT_TRUE(CanvasOf(Group::Running).BlocksRaycasts()) << "touches stop at once";
  EXPECT_FALSE(CanvasOf(Group::Bottle).BlocksRaycasts());
  StepRealSeconds(0.1);
  const float halfway = CanvasOf(Group::Running).Alpha();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  // Blocking touches and accepting them are separate: the group shields what lies behind it from
  // the start but is usable only when fully shown.
  EXPECT_FALSE(CanvasOf(Group::Running).Interactable()) << "mid-fade";
  StepRealSeconds(0.3);
  EXPECT_EQ(CanvasOf(Group::Running).Alpha(), 1.0f);
  EXPECT_TRUE(CanvasOf(Group::Running).Interactable());
  EXPECT_EQ(CanvasOf(Group::Bottle).Alpha(), 0.0f);
  EXPECT_EQ(groups->ActiveGroup(), Group::Running);
}

TEST_F(UIGroupControllerTest, AGroupWithoutAScreenIsIgnoredAndNoneHidesAll) {
  groups->SetActiveGroup(Group::Bottle);
  StepRealSeconds(0.5);
  groups->SetActiveGroup(Group::Leaderboard);
  StepRealSeconds(0.5);
  // The request is dropped whole: Bottle stays the active group and stays visible, even after time
  // for a fade.
  EXPECT_EQ(groups->ActiveGroup(), Group::Bottle);
  EXPECT_EQ(CanvasOf(Group::Bottle).Alpha(), 1.0f);
  groups->SetActiveGroup(Group::None);
  StepRealSeconds(0.5);
  EXPECT_EQ(groups->ActiveGroup(), Group::None);
  EXPECT_EQ(CanvasOf(Group::Bottle).Alpha(), 0.0f);
  EXPECT_FALSE(CanvasOf(Group::Bottle).Interactable());
  // Asking directly for a missing screen throws, unlike activating it, which is ignored.
  EXPECT_THROW(groups->GetCanvasGroup(Group::Leaderboard), std::out_of_range);
}

// One row of taps: which group is up, how long it has been fading in, and how many of the taps
// should count.
struct TapCase {
  const char* name;
  Group shown;
  double fadedFor;  // real seconds between showing and the taps
  int tapsInOneFrame;
  int acted;
};

TEST_F(UIGroupControllerTest, OnlyTheShownSettledGroupActsAndOnlyOnceAFrame) {
  auto& button = Create("Button").AddComponent<bp::ui::Button>();
  int acted = 0;
  groups->OnTap(Group::ContinuePanel, button, [&] { ++acted; });
  for (const TapCase& c : {TapCase{"another group shown", Group::Bottle, 1.0, 1, 0},
                           TapCase{"during the fade", Group::ContinuePanel, 0.1, 1, 0},
                           TapCase{"settled", Group::ContinuePanel, 1.0, 1, 1},
                           TapCase{"two taps in a frame", Group::ContinuePanel, 1.0, 2, 1}}) {
    acted = 0;
    // Each row starts from no group, so the shown group fades in anew even when the row before
    // used the same one. The waits also let an earlier click fall silent before the sources are
    // counted.
    groups->SetActiveGroup(Group::None);
    StepRealSeconds(0.5);
    groups->SetActiveGroup(c.shown);
    StepRealSeconds(c.fadedFor);
    // No frame is stepped between the taps, so both fall into the same one.
    for (int i = 0; i < c.tapsInOneFrame; ++i) button.onClick.Invoke();
    EXPECT_EQ(acted, c.acted) << c.name;
    EXPECT_EQ(ClicksSounding(), c.acted) << c.name << ": each accepted tap clicks once";
  }
  // The last row left the count at 1 with its frame used up. After one step the same button acts
  // again.
  Step();
  button.onClick.Invoke();
  EXPECT_EQ(acted, 2) << "a tap in the next frame acts again";
}

}  // namespace
