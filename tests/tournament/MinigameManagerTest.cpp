/*
 * Drives the minigame manager through its two jobs: choosing the level's kind from a cycle of nine
 * entries, and switching camera, screen and sound as the phases of a round start. The choice is
 * made while the manager is built, so saved wins, skipped levels and shooting mode have to be
 * stored before Managers is called. Tests of phases also call RoundServices and then Refresh
 * before the first StartMinigame. Tests that build a second manager destroy the first and step
 * once in between.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RoundFixture.h"
#include "core/AudioManager.h"
#include "gameui/UIManager.h"
#include "platform/audio/SoundEffects.h"
#include "platform/render/VirtualCamera.h"
#include "tournament/CameraManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/StateManager.h"

namespace {

using Core::CameraManager;
using Core::CameraView;
using Core::Audio::ClipLabel;
using Core::StateManagement::InGameStates;
using Core::StateManagement::StateManager;
using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;
using Group = UIGroupController::Group;

// A cycle whose entries all differ from what the shooting mode writes into 2, 5 and 8.
std::vector<MinigameType> BossCycle() {
  return std::vector<MinigameType>(9, MinigameType::BossLevel);
}

// A view that notes which screen was up when it went live.
class GroupRecordingCamera final : public bp::VirtualCamera {
 public:
  // The base call comes first so that the camera goes live as usual, and the screen is read
  // straight after. The null check covers a camera enabled while there is no UI manager. Each
  // later enabling overwrites the value.
  void OnEnable() override {
    VirtualCamera::OnEnable();
    if (const auto* ui = UIManager::Instance()) groupWhenLive = ui->uiGroupController.ActiveGroup();
  }
  // Stays empty until the view has gone live with a UI manager present, so a view that was never
  // used cannot equal a group.
  std::optional<Group> groupWhenLive;
};

class MinigameManagerTest : public bp::test::RoundFixture {
 protected:
  // The cycle is handed over inside the build, so the manager already has it when it picks the
  // level. The returned reference is good only until the manager's owner is destroyed.
  MinigameManager& Managers(std::vector<MinigameType> cycle) {
    MinigameManager* manager = nullptr;
    Build([&] {
      auto& object = Create("Managers");
      object.AddComponent<StateManager>();
      manager = &object.AddComponent<MinigameManager>();
      manager->minigamesOfLevels = std::move(cycle);
    });
    return *manager;
  }

  // Cameras for every view, a UI manager with one group per screen, the run and shoot
  // sounds, and a holder.
  void RoundServices() {
    // Only the views and groups named here exist in these tests, so a phase that switches to
    // another one needs it added to these lists.
    Build([&] {
      auto& cameras = Create("Cameras").AddComponent<CameraManager>();
      for (auto view : {CameraView::StartingCam, CameraView::BottleSpinning, CameraView::BallCam,
                        CameraView::FollowCam, CameraView::ShootingUnfocused}) {
        auto& camera = Create(Core::ToString(view)).AddComponent<GroupRecordingCamera>();
        cameras.virtualCameras.emplace_back(view, &camera);
      }
      auto& ui = Create("UI").AddComponent<UIManager>();
      for (auto group : {Group::Bottle, Group::Football, Group::Running}) {
        ui.uiGroupController.uiGroups[group] =
            &Create(ToString(group)).AddComponent<bp::ui::CanvasGroup>();
      }
      auto& audio = Create("Audio");
      // With two sources, a second clip started by mistake can sound beside the first and show up
      // in Sounding.
      audio.AddComponent<Core::Audio::AudioSourceManager>().initialAudioSourceCount = 2;
      auto& sounds = audio.AddComponent<Core::Audio::AudioManager>();
      sounds.clipsAndLabels.push_back({ClipLabel::Run, {runClip}});
      sounds.clipsAndLabels.push_back({ClipLabel::Shoot, {shootClip}});
    });
    holder = &Holder<UIManager, CameraManager, MinigameManager, Core::Audio::AudioManager>();
  }

  // The clips sounding now.
  std::vector<bp::ClipPtr> Sounding() const {
    std::vector<bp::ClipPtr> sounding;
    // Clips come back in the order of the sources and are compared by pointer, which is why the
    // fixture keeps the two clips it registered.
    for (const auto& source :
         Core::Audio::AudioManager::Instance()->audioSourceManager->audioSources) {
      if (source->IsPlaying()) sounding.push_back(source->Clip());
    }
    return sounding;
  }

  void Refresh() { holder->RefreshDependencies(); }
  // Looks up the active camera in the list of views. If it belongs to none of them the answer is
  // StartingCam, so an expectation of StartingCam would also pass with no matching camera; the
  // tests here expect other views.
  CameraView LiveView() const {
    auto* active = CameraManager::Instance()->ActiveCamera();
    for (const auto& [view, camera] : CameraManager::Instance()->virtualCameras) {
      if (camera.Get() == active) return view;
    }
    return CameraView::StartingCam;
  }

  bp::ClipPtr runClip = bp::SynthesizeEffect(bp::SoundEffect::Run, 0);
  bp::ClipPtr shootClip = bp::SynthesizeEffect(bp::SoundEffect::Shoot, 0);
  DependencyHolder* holder = nullptr;
};

// The cast is valid only after RoundServices, which makes each view's camera a
// GroupRecordingCamera.
GroupRecordingCamera& CameraOf(CameraView view) {
  return static_cast<GroupRecordingCamera&>(*CameraManager::Instance()->GetCamera(view));
}

struct CycleCase {
  int gamesWon;
  int skipped;
  std::size_t expectedEntry;
};

// The entry is wins plus skipped levels, modulo the nine entries: 4 + 1 gives 5, 9 + 0 wraps to 0,
// and 10 + 3 = 13 gives 4. Only the expected entry holds EggThrowing, so any other choice shows.
// No mode 0 or 1 may be stored, as that would write over entry 5.
TEST_F(MinigameManagerTest, LevelKindIsTheCycleEntryAtWinsPlusSkippedLevels) {
  for (const auto& c :
       {CycleCase{4, 1, 5}, CycleCase{0, 0, 0}, CycleCase{9, 0, 0}, CycleCase{10, 3, 4}}) {
    std::vector<MinigameType> cycle(9, MinigameType::Shooting);
    cycle[c.expectedEntry] = MinigameType::EggThrowing;
    GameDataX::Statistics::SetGamesWon(c.gamesWon);
    GameDataX::Statistics::SetSkippedMiniGameCount(c.skipped);
    auto& manager = Managers(cycle);
    EXPECT_EQ(manager.currentMinigame, MinigameType::EggThrowing) << c.gamesWon << "+" << c.skipped;
    EXPECT_EQ(manager.currentState, GameState::BottleSpin);
    // The manager is removed before the next case, so that each pass has a single one with its own
    // cycle.
    bp::Destroy(manager.Owner());
    Step();
  }
}

// Five wins select entry 5, which was BossLevel before the mode was applied. Finding Golf as the
// current minigame shows that the rewrite came before the choice.
TEST_F(MinigameManagerTest, StoredSingleShootModeRewritesTheCycleBeforeTheLevelIsChosen) {
  GameDataX::Set(SettingsKeys::ShootingMode, 0);
  GameDataX::Statistics::SetGamesWon(5);
  auto& manager = Managers(BossCycle());
  EXPECT_EQ(manager.minigamesOfLevels[2], MinigameType::PilatesKicking);
  EXPECT_EQ(manager.minigamesOfLevels[5], MinigameType::Golf);
  EXPECT_EQ(manager.minigamesOfLevels[8], MinigameType::Shooting);
  EXPECT_EQ(manager.currentMinigame, MinigameType::Golf);
  EXPECT_TRUE(log->Contains("Shooting Mode : 0"));
}

// With BossLevel in every entry, a write of another kind to any of them would break the equality.
TEST_F(MinigameManagerTest, HybridModeLeavesTheCycleAlone) {
  GameDataX::Set(SettingsKeys::ShootingMode, 2);
  auto& manager = Managers(BossCycle());
  EXPECT_EQ(manager.minigamesOfLevels, BossCycle());
}

// Step(60 * 5) stands for five seconds and Step(60 * 11) for eleven, one on each side of the
// ten-second wait. The two further steps give the manager time to notice the stored mode.
TEST_F(MinigameManagerTest, ModeStoredWithinTenSecondsIsAppliedAndLaterIsNot) {
  auto& waiting = Managers(BossCycle());
  Step(60 * 5);
  GameDataX::Set(SettingsKeys::ShootingMode, 1);
  Step(2);
  EXPECT_EQ(waiting.minigamesOfLevels[5], MinigameType::Golf);

  // The mode has to go before the second manager is built; otherwise it would be applied at the
  // start and the late case would test nothing.
  GameDataX::Delete(SettingsKeys::ShootingMode);
  bp::Destroy(waiting.Owner());
  Step();
  auto& late = Managers(BossCycle());
  Step(60 * 11);
  GameDataX::Set(SettingsKeys::ShootingMode, 1);
  Step(2);
  EXPECT_EQ(late.minigamesOfLevels, BossCycle());
}

// BottleSpin is started first so that the change to Running is a real step from one phase to
// another, as the logged "Bottle => Running" shows.
TEST_F(MinigameManagerTest, PhasesSwitchCameraAndScreenAsTheyAreEntered) {
  auto& manager = Managers(BossCycle());
  RoundServices();
  Refresh();
  manager.StartMinigame(GameState::BottleSpin);
  EXPECT_EQ(LiveView(), CameraView::BottleSpinning);
  EXPECT_EQ(UIManager::Instance()->uiGroupController.ActiveGroup(), Group::Bottle);
  manager.StartMinigame(GameState::Running);
  EXPECT_EQ(manager.currentState, GameState::Running);
  EXPECT_EQ(LiveView(), CameraView::FollowCam);
  EXPECT_EQ(UIManager::Instance()->uiGroupController.ActiveGroup(), Group::Running);
  // The screen changes first, so the new view goes live over it.
  EXPECT_EQ(CameraOf(CameraView::FollowCam).groupWhenLive, Group::Running);
  EXPECT_EQ(StateManager::Instance()->InGameStateMachine().StateMachine.State(),
            InGameStates::Running);
  EXPECT_TRUE(log->Contains("InGameStateMachine: Bottle => Running"));
}

// The same Hitting phase looks different by kind of level: on golf it follows the ball and brings
// up the football screen.
TEST_F(MinigameManagerTest, HittingOnAGolfLevelUsesTheBallCameraAndFootballScreen) {
  GameDataX::Statistics::SetGamesWon(0);
  std::vector<MinigameType> cycle(9, MinigameType::Golf);
  auto& manager = Managers(cycle);
  RoundServices();
  Refresh();
  manager.StartMinigame(GameState::BottleSpin);
  manager.StartMinigame(GameState::Hitting);
  EXPECT_EQ(LiveView(), CameraView::BallCam);
  EXPECT_EQ(UIManager::Instance()->uiGroupController.ActiveGroup(), Group::Football);
}

// The Bottle screen is left over from the spin before. Hitting on a shooting level changes the
// camera only, so that group must still be the active one.
TEST_F(MinigameManagerTest, HittingOnAShootingLevelKeepsTheScreen) {
  auto& manager = Managers(std::vector<MinigameType>(9, MinigameType::Shooting));
  RoundServices();
  Refresh();
  manager.StartMinigame(GameState::BottleSpin);
  manager.StartMinigame(GameState::Hitting);
  EXPECT_EQ(LiveView(), CameraView::ShootingUnfocused);
  EXPECT_EQ(UIManager::Instance()->uiGroupController.ActiveGroup(), Group::Bottle);
}

struct SoundCase {
  const char* name;
  GameState phase;
  ClipLabel sound;
};

class PhaseSoundTest : public MinigameManagerTest,
                       public ::testing::WithParamInterface<SoundCase> {};

// The phase is started directly, with no spin before it, so no earlier sound can be in the list.
// Comparing with a list of one clip checks both that the right call sounds and that nothing else
// does.
TEST_P(PhaseSoundTest, EachPhaseSoundsItsCall) {
  auto& manager = Managers(BossCycle());
  RoundServices();
  Refresh();
  manager.StartMinigame(GetParam().phase);
  const bp::ClipPtr& expected = GetParam().sound == ClipLabel::Run ? runClip : shootClip;
  EXPECT_EQ(Sounding(), std::vector<bp::ClipPtr>{expected});
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseSoundTest,
                         ::testing::Values(SoundCase{"Running", GameState::Running, ClipLabel::Run},
                                           SoundCase{"Hitting", GameState::Hitting,
                                                     ClipLabel::Shoot}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hit is not permitted from Initial, the state of a machine in which no phase has been started.
// The refusal has to show in three places: the return value, the unchanged state and the log.
TEST_F(MinigameManagerTest, TriggerNotPermittedIsRefusedAndTheStateStays) {
  Managers(BossCycle());
  auto& machine = StateManager::Instance()->InGameStateMachine();
  EXPECT_FALSE(machine.Trigger(Core::StateManagement::InGameTriggers::Hit));
  EXPECT_EQ(machine.StateMachine.State(), InGameStates::Initial);
  EXPECT_TRUE(log->Contains("not permitted"));
}

}  // namespace
