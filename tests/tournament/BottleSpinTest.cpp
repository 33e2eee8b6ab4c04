// The bottle's turn, the choice of the shooter and the tap.

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/EventSystem.h"
#include "tournament/BottleSpinCanvas.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/SpinningBottle.h"
#include "tournament/TournamentController.h"

namespace {

using Core::CameraManager;
using Core::CameraView;
using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

// `expected` is in degrees and includes the extra full turn, for a bottle standing at the origin
// and facing +Z.
struct AmountCase {
  bp::Vec3 target;
  bool clockwise;
  float expected;
};

class SpinningBottleTest : public bp::test::RoundFixture {
 protected:
  // The bottle keeps its default position and rotation, on which the expected angles of the tests
  // depend.
  SpinningBottle& Bottle() {
    SpinningBottle* bottle = nullptr;
    Build([&] { bottle = &Create("Bottle").AddComponent<SpinningBottle>(); });
    return *bottle;
  }
};

// Seen from above, +X lies 90 degrees clockwise of +Z: clockwise that makes 360 + 90 = 450, the
// other way 360 + 270 = 630. For -X the clockwise part is 270, so 630 again. A target straight
// ahead counts as a whole turn clockwise (720) but as none the other way (360).
TEST_F(SpinningBottleTest, TheAmountEndsPointingAtTheTargetAfterTheExtraTurns) {
  const AmountCase cases[] = {
      {{0.0f, 0.0f, 5.0f}, true, 720.0f},  // straight ahead, clockwise: a full extra turn
      {{0.0f, 0.0f, 5.0f}, false, 360.0f},
      {{5.0f, 0.0f, 0.0f}, true, 450.0f},
      {{5.0f, 0.0f, 0.0f}, false, 630.0f},
      {{-5.0f, 2.0f, 0.0f}, true, 630.0f},  // height does not count
  };
  SpinningBottle& bottle = Bottle();
  for (const auto& c : cases) {
    EXPECT_NEAR(bottle.SpinAmount(c.target, c.clockwise), c.expected, 0.01f)
        << c.target.x << "," << c.target.z << (c.clockwise ? " clockwise" : "");
  }
}

// The callbacks add different amounts so that `ends` tells which spin finished: 1 for the first
// alone, 10 for the second alone, 11 for both.
TEST_F(SpinningBottleTest, ASpinStopsAtTheTargetAndIgnoresASecondSpin) {
  SpinningBottle& bottle = Bottle();
  bp::GameObject& target = Create("Target");
  target.GetTransform().SetPosition({3.0f, 0.0f, 3.0f});
  int ends = 0;
  bottle.Spin(target.GetTransform(), true, [&] { ++ends; });
  bottle.Spin(target.GetTransform(), false, [&] { ends += 10; });
  // 3600 frames, a minute of game time: far more than a spin is expected to take, so its exact
  // length does not matter here.
  Step(60 * 60);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(bottle.isSpinning);
  // The target at (3, 0, 3) lies along (1, 0, 1) from the bottle at the origin.
  EXPECT_LT(bp::Angle(bottle.GetTransform().Forward(), glm::normalize(bp::Vec3(1, 0, 1))), 1.0f);
}

// A field of the main player and three AIs, with a camera for each view the tests compare, and
// with random draws that each test scripts in the order they are used up.
class BottleSpinnerChoiceTest : public bp::test::RoundFixture {
 protected:
  BottleSpinnerChoiceTest() {
    TournamentController::ResetStatics();
    TournamentController::Round = 2;
    GameDataX::Statistics::SetRoundsPlayed(5);
    holder = &Holder<PlayerHolder, CameraManager>();
    Build([&] {
      auto& cameras = Create("Cameras").AddComponent<CameraManager>();
      for (auto view : {CameraView::StartingCam, CameraView::BottleSpinningTopDown,
                        CameraView::BottleSpinningSpecialLevelTopDown}) {
        // Each view gets a camera of its own, so comparing camera pointers is enough to tell which
        // view is active.
        auto& camera = Create(Core::ToString(view)).AddComponent<bp::VirtualCamera>();
        cameras.virtualCameras.emplace_back(view, &camera);
      }
      roster = &Create("Roster").AddComponent<PlayerHolder>();
      main = &Character<MainPlayer>(0);
      for (int i = 1; i <= 3; ++i) ais.push_back(&Character<AIPlayer>(i));
      // The main player comes first, so a character's place in the roster equals its index, 0 to
      // 3.
      for (BasePlayer* player : Field()) roster->PlayerInstances.emplace_back(player);
    });
    holder->RefreshDependencies();
    // The characters' own draws (idle timing, walk style) are done; the bottle's are scripted.
    Step();
    bp::Random::SetSource(draws);
  }
  // The tournament's statics and the random source outlive the fixture, so they are put back for
  // the next test.
  ~BottleSpinnerChoiceTest() override {
    TournamentController::ResetStatics();
    LevelDataManager::ResetStatics();
    bp::Random::Seed(1);
  }

  // Characters stand side by side at z = 2 with x equal to their index. The main player is
  // therefore straight ahead of a bottle at the origin, and each AI lies in a direction of its
  // own.
  template <typename Player>
  Player& Character(int index) {
    bp::GameObject& object = Create("Player" + std::to_string(index));
    object.GetTransform().SetPosition({static_cast<float>(index), 0.0f, 2.0f});
    auto& player = object.AddComponent<Player>();
    player.index = index;
    return player;
  }
  std::vector<BasePlayer*> Field() const {
    std::vector<BasePlayer*> field{main};
    field.insert(field.end(), ais.begin(), ais.end());
    return field;
  }
  // The decision who shoots is drawn while the spinner is built, so its unit draw must be pushed
  // before this call. The bottle is made a child before the BottleSpinner component is added.
  BottleSpinner& Spinner() {
    BottleSpinner* spinner = nullptr;
    Build([&] {
      bp::GameObject& object = Create("Spinner");
      Create("Bottle").GetTransform().SetParent(&object.GetTransform());
      object.GetTransform().Children().front()->Object().AddComponent<SpinningBottle>();
      spinner = &object.AddComponent<BottleSpinner>();
    });
    return *spinner;
  }

  // The main player's shot: no draw after the decision.
  BottleSpinner& SpinnerOntoTheMainPlayer() {
    // 0.9 is above the 0.4 below which an AI shoots.
    draws->PushUnits({0.9f});
    return Spinner();
  }
  // Where the bottle points a few frames into its spin, from straight ahead (+Z).
  float SidewaysAfterAFewFrames() {
    Step(10);
    // Positive x means the bottle has turned clockwise seen from above. The search takes the first
    // bottle it finds, so an earlier one must be destroyed before this is used again.
    return bp::FindFirst<SpinningBottle>()->GetTransform().Forward().x;
  }

  // Shared with bp::Random, so a test can go on pushing draws after the source is installed.
  std::shared_ptr<bp::ScriptedRandomSource> draws = std::make_shared<bp::ScriptedRandomSource>();
  DependencyHolder* holder = nullptr;
  PlayerHolder* roster = nullptr;
  MainPlayer* main = nullptr;
  std::vector<AIPlayer*> ais;
};

// Follows a running round from the decision to the end of the spin. The shoot count starts at 2 so
// that the reset to 0 shows, and both counts are checked before any frame runs, which means
// SpinTheBottle itself updates them.
TEST_F(BottleSpinnerChoiceTest, ARunningSpinLandsOnADrawnAIWhoShootsWhileTheOthersRun) {
  draws->PushUnits({0.0f});  // the decision: below 0.4, an AI shoots
  BottleSpinner& spinner = Spinner();
  ASSERT_EQ(BottleSpinner::state, GameState::Running);
  TournamentController::mainPlayerConsecutiveShootCount = 2;
  draws->PushInts({1});  // the second AI of the field
  spinner.SpinTheBottle({.Direction = SwipeDirection::Left});
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveRunningCount, 1);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootCount, 0);
  Step(60 * 60);
  // The draw picks among the AIs alone: 1 is ais[1], the character with index 2, and not roster
  // entry 1.
  EXPECT_EQ(TournamentController::CurrentShooterAI.Get(), ais[1]);
  EXPECT_EQ(ais[1]->state, BasePlayer::State::Hitting);
  EXPECT_EQ(ais[0]->state, BasePlayer::State::Running);
  EXPECT_EQ(ais[2]->state, BasePlayer::State::Running);
  EXPECT_EQ(bp::FindFirst<BottleSpinner>(), nullptr);
}

// The override is stored after the spinner has already settled on Running, so it is SpinTheBottle
// that turns the round into a shooting one. It works once: the flag reads false afterwards.
TEST_F(BottleSpinnerChoiceTest, TheStoredOverrideTurnsTheSpinOntoTheMainPlayer) {
  draws->PushUnits({0.0f});
  BottleSpinner& spinner = Spinner();
  ASSERT_EQ(BottleSpinner::state, GameState::Running);
  GameDataX::Constants::SetOverrideSpinToShoot(true);
  TournamentController::mainPlayerConsecutiveRunningCount = 3;
  spinner.SpinTheBottle({.Direction = SwipeDirection::Right});
  EXPECT_EQ(BottleSpinner::state, GameState::Hitting);
  EXPECT_FALSE(GameDataX::Constants::OverrideSpinToShoot());
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveRunningCount, 0);
  // No integer draw was pushed, as a spin onto the main player has no AI to pick.
  EXPECT_TRUE(draws->Exhausted());
}

// The same tap is made twice, first with a UI object selected and then with none. The second must
// clear `readyToSpin`, which proves that the first was ignored and not merely lost.
TEST_F(BottleSpinnerChoiceTest, ATapOnAButtonDoesNotSpin) {
  draws->PushUnits({0.9f});
  BottleSpinner& spinner = Spinner();
  spinner.readyToSpin = true;
  bp::GameObject& button = Create("Button");
  button.SetLayer(bp::Layers::kUI);
  bp::ui::Events().SetSelected(&button);
  auto& script = bp::Input::Script();
  script.Tap(script.NextFrame(), {10.0f, 10.0f});
  Step(2);
  EXPECT_TRUE(spinner.readyToSpin);
  bp::ui::Events().SetSelected(nullptr);
  script.Tap(script.NextFrame(), {10.0f, 10.0f});
  Step(2);
  EXPECT_FALSE(spinner.readyToSpin);
}

// The view changes between 5 and 6 characters, so the cases stand on both sides of that step, with
// 10 well beyond it.
struct FieldCameraCase {
  int fieldSize;
  CameraView view;
};

TEST_F(BottleSpinnerChoiceTest, TheSpinIsWatchedFromAboveHigherForALargerField) {
  for (const FieldCameraCase& c :
       {FieldCameraCase{5, CameraView::BottleSpinningTopDown},
        FieldCameraCase{6, CameraView::BottleSpinningSpecialLevelTopDown},
        FieldCameraCase{10, CameraView::BottleSpinningSpecialLevelTopDown}}) {
    // Only the count is changed; the roster keeps its four characters, so the camera follows the
    // count and not the roster.
    LevelDataManager::characterCount = c.fieldSize;
    BottleSpinner& spinner = SpinnerOntoTheMainPlayer();
    spinner.SpinTheBottle({.Direction = SwipeDirection::Right});
    EXPECT_EQ(CameraManager::Instance()->ActiveCamera(),
              CameraManager::Instance()->GetCamera(c.view))
        << c.fieldSize << " characters";
    // Removes this case's spinner and gives the engine a frame to finish that before the next case
    // builds its own.
    bp::Destroy(spinner.Owner());
    Step();
  }
}

// The first half runs in the round set by the fixture, where a tap starts the spin. The second
// half is round 0, where StartTheRound starts it without a tap and the bottle goes towards -X. Ten
// frames are a sixth of a second, early enough to see the direction.
TEST_F(BottleSpinnerChoiceTest, ATapTurnsTheBottleClockwiseAndTheFirstRoundTheOtherWay) {
  BottleSpinner& tapped = SpinnerOntoTheMainPlayer();
  tapped.readyToSpin = true;
  auto& script = bp::Input::Script();
  script.Tap(script.NextFrame(), {10.0f, 10.0f});
  EXPECT_GT(SidewaysAfterAFewFrames(), 0.1f) << "clockwise from above: towards +X";
  // The tapped bottle must be gone by now, or the search for the first bottle could measure it
  // again.
  bp::Destroy(tapped.Owner());
  Step();

  TournamentController::Round = 0;
  SpinnerOntoTheMainPlayer();
  Build([&] { Create("Controller").AddComponent<TournamentController>(); });
  bp::FindFirst<TournamentController>()->StartTheRound();
  EXPECT_LT(SidewaysAfterAFewFrames(), -0.1f);
}

// Rounds count from 0, so 1 is the second round.
struct TapDelayCase {
  const char* name;
  int round;  // when the bottle spin phase begins
  bool delayed;
};

class TapDelayTest : public BottleSpinnerChoiceTest,
                     public ::testing::WithParamInterface<TapDelayCase> {};

// The checks at 0.2 s and 0.4 s bracket the wait: in the second round a tap must not count yet at
// the first and must count at the second. In the other rounds the bottle is ready as soon as the
// phase begins.
TEST_P(TapDelayTest, OnlyTheSecondRoundWaitsBeforeATapCounts) {
  BottleSpinner& spinner = SpinnerOntoTheMainPlayer();
  Build([&] {
    Create("Minigames").AddComponent<MinigameManager>().minigamesOfLevels =
        std::vector<MinigameType>(9, MinigameType::Shooting);
  });
  // Replaces the fixture's round after the spinner is built, so the delay must depend on the round
  // in which the phase begins.
  TournamentController::Round = GetParam().round;
  MinigameManager::Instance()->OnStartBottleSpinning();
  EXPECT_EQ(spinner.readyToSpin, !GetParam().delayed);
  Step(12);  // 0.2 s
  EXPECT_EQ(spinner.readyToSpin, !GetParam().delayed);
  Step(12);
  EXPECT_TRUE(spinner.readyToSpin);
}

INSTANTIATE_TEST_SUITE_P(Spin, TapDelayTest,
                         ::testing::Values(TapDelayCase{"FirstRound", 0, false},
                                           TapDelayCase{"SecondRound", 1, true},
                                           TapDelayCase{"ThirdRound", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OfferRoundCase {
  const char* name;
  int round;
  int roundsPlayed;
  bool offers;
};

class PreRoundOfferTest : public bp::test::RoundFixture,
                          public ::testing::WithParamInterface<OfferRoundCase> {
 protected:
  ~PreRoundOfferTest() override { TournamentController::ResetStatics(); }
};

// Both numbers matter: two rounds played are enough in round 2, one is not, and round 0 gives no
// offer even after nine. The question is static, so no canvas is created.
TEST_P(PreRoundOfferTest, ComeFromTheThirdRoundEverPlayedOfARunningTournament) {
  TournamentController::Round = GetParam().round;
  GameDataX::Statistics::SetRoundsPlayed(GetParam().roundsPlayed);
  EXPECT_EQ(BottleSpinCanvas::OffersThisRound(), GetParam().offers);
}

INSTANTIATE_TEST_SUITE_P(Spin, PreRoundOfferTest,
                         ::testing::Values(OfferRoundCase{"OneRoundPlayed", 2, 1, false},
                                           OfferRoundCase{"TwoRoundsPlayed", 2, 2, true},
                                           OfferRoundCase{"ManyRoundsPlayed", 3, 9, true},
                                           OfferRoundCase{"AtTheMenu", 0, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
