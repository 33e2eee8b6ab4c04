// Rounds an AI shoots, through the real scenes: its plan decides who dies, the main player
// dodges, a shield stops one bullet, and the main player who gets through cheers.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ScenarioFixture.h"
#include "characters/AnimatorConstants.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/Joystick.h"
#include "content/scenes/JoystickWidget.h"
#include "core/DependencyHolder.h"
#include "gameui/GlowTurningAnimation.h"
#include "gameui/UIManager.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/Projectile.h"
#include "mechanics/Rifle.h"
#include "mechanics/WeaponHolder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/WeaponContainer.h"
#include "tournament/BottleSpinCanvas.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/PreRoundRVButton.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;

// Entries of a shooter's plan: the zero vector is a shot that kills its target, and one unit along
// x is a shot that passes aside, whose bullet has `canKill` false.
const Vec3 kHit{0.0f};
const Vec3 kMissRight{1.0f, 0.0f, 0.0f};

class ShooterScenarioTest : public ScenarioFixture {
 protected:
  // Set before a test calls StartGame, so the setting is already there when the scenes load.
  ShooterScenarioTest() { GameDataX::Set(SettingsKeys::IsDodgeAvailable, 1); }
  // Both members are static and outlive the scenes: left alone, a shield or a lent weapon would
  // carry over into the next test.
  ~ShooterScenarioTest() override {
    MainPlayer::powerUps.clear();
    MainPlayer::TemporaryWeapon = nullptr;
  }

  // Plays rounds until one an AI shoots, and waits for its plan.
  AIPlayer& EnterAShootersRound() {
    // Leaves the shooter with an empty plan, so a test that wants shots must script them
    // afterwards. The reference is to an object of this round's scene and must not be kept past a
    // reload.
    StartGame();
    PressPlay();
    // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and this
    // method returns a reference; the BP_ASSERT below guards the dereference instead.
    EXPECT_TRUE(PlayUntilAnAIShoots());
    AIPlayer* shooter = DisarmTheShooter();
    BP_ASSERT(shooter, "an AI shoots this round");
    return *shooter;
  }

  // Every shot of the plan at the main player.
  void ScriptPlan(AIPlayer& shooter, const std::vector<Vec3>& plan) {
    // The two lists run in parallel, one target for each shot, so they must be replaced together
    // and keep the same length. An empty plan empties both.
    shooter.shootingData = plan;
    shooter.targetData.assign(plan.size(), bp::Ref<BasePlayer>(&Player()));
  }

  // `count` is the total the shooter has fired, not the number of further shots: after waiting for
  // 1, wait for 2 to see the next one. `eachFrame` runs before the count is checked, so what it
  // holds in place is also in place on the frame the wait ends.
  bool WaitForShots(AIPlayer& shooter, int count, const std::function<void()>& eachFrame = {}) {
    return StepUntil(
        [&] {
          if (eachFrame) eachFrame();
          return shooter.shootCount >= count;
        },
        20.0);
  }

  std::vector<Projectile*> Bullets() const { return FindAll<Projectile>(); }

  // A gun without a muzzle is measured from its own transform.
  static Vec3 MuzzleOf(const AIPlayer& shooter) {
    const Rifle& gun = *shooter.rifle;
    return (gun.muzzle ? gun.muzzle->GetTransform() : gun.GetTransform()).Position();
  }
  // Where a bullet's line of flight crosses the depth `z` down the course.
  static Vec3 PassingAt(const Projectile& bullet, float z) {
    // Extends the straight flight until it reaches `z`. From (0, 1, 0) with forward (0.6, 0, 0.8)
    // and `z` 8, the factor is 8 / 0.8 = 10 and the point is (6, 1, 8). The bullet must be flying
    // along the course: with `along.z` at zero there is no crossing.
    const Transform& flight = bullet.GetTransform();
    const Vec3 along = flight.Forward();
    return flight.Position() + along * ((z - flight.Position().z) / along.z);
  }

  content::scenes::JoystickWidget& Widget() const {
    auto* widget = FindFirst<content::scenes::JoystickWidget>(true);
    BP_ASSERT(widget, "the running screen has its joystick");
    return *widget;
  }
  // Both conditions count: a screen that is visible but does not yet block raycasts is not shown
  // by this measure, which is why tests wait out a fade-in first.
  bool WidgetShown() const {
    const ui::CanvasGroup& group = *Widget().shown;
    return group.Alpha() > 0.0f && group.BlocksRaycasts();
  }
  Vec2 WidgetCentre() const {
    return Widget().GetComponent<ui::RectTransform>()->Frame().ScreenBounds().Center();
  }

  // The pointer reaches the screens as the game's platform wires it.
  static void FeedTheScreens() {
    // The source holds a reference to the service rather than a copy of the pointer, so each poll
    // reads the current state. The service must outlive the source.
    InputService& input = Input::Service();
    ui::Events().SetPointerSource([&input] {
      const ButtonState& pointer = input.Pointer();
      return ui::PointerState{input.PointerPosition(), pointer.down, pointer.held, pointer.up,
                              false};
    });
  }

  // Presses at `from` and swipes a tenth of the screen up and to the right.
  void Swipe(Vec2 from) {
    // This only schedules the swipe; the test has to step for it to happen. If the next frame is
    // 100, the press falls on 100, the drag runs from 101 to 108 and the release comes on 109.
    const Vec2 to = from + Vec2(60.0f, Input::ScreenHeight() / 10.0f);
    ScriptedInput& script = Input::Script();
    const int first = script.NextFrame();
    script.Press(first, from).Drag(first + 1, first + 8, to).Release(first + 9);
  }
};

TEST_F(ShooterScenarioTest, ASwipeOnTheJoystickSteersButOnlyOneOffItDodges) {
  EnterAShootersRound();
  FeedTheScreens();
  MainPlayer& player = Player();
  const Joystick& stick = *player.GetComponent<Joystick>();
  ASSERT_TRUE(WidgetShown());

  Swipe(WidgetCentre());
  // Five frames into a ten-frame swipe the finger is still down, so the stick can be seen grabbed;
  // the twenty frames stepped later go well past the release.
  Step(5);
  EXPECT_TRUE(stick.IsGrabbed());
  EXPECT_GT(stick.Horizontal(), 0.0f) << "the drag steers";
  Step(20);
  EXPECT_FALSE(stick.IsGrabbed());
  EXPECT_EQ(player.animator->GetInteger(AnimatorConstants::DodgeType), 0);
  EXPECT_FALSE(player.isDodging);

  // Starts in the middle of the screen, above the joystick, so the stick does not claim the press.
  // The wait gives the scripted frames time to play.
  Swipe(Vec2(Input::ScreenWidth() / 2.0f, Input::ScreenHeight() * 0.6f));
  EXPECT_TRUE(StepUntil([&] { return player.isDodging; }, 1.0)) << "a swipe off it dodges";
}

TEST_F(ShooterScenarioTest, OutOfTheRoundHisJoystickAndNameCardStayDown) {
  AIPlayer& shooter = EnterAShootersRound();
  MainPlayer& player = Player();
  ASSERT_TRUE(WidgetShown());

  // Another screen over the run hides it while he could still steer.
  UIManager& ui = *DependencyHolder::Instance()->UIManager();
  ui.ActivateGroup(UIGroupController::Group::Leaderboard);
  Step(1);
  EXPECT_FALSE(WidgetShown());
  ui.ActivateGroup(UIGroupController::Group::Running);
  Step(20);  // through the fade-in: a screen takes touches once it is fully shown
  ASSERT_TRUE(WidgetShown());

  // Held and steering when the hit comes: the stick lets go.
  Joystick& stick = *player.GetComponent<Joystick>();
  // Set on the stick directly, with no finger scripted, so a release by the pointer cannot explain
  // the stick letting go later.
  stick.SetGrabbed(true);
  stick.SetHorizontal(0.7f);
  ScriptPlan(shooter, {kHit});
  // `canDie` turning false is how these tests see him die. It also turns false when he gets
  // through the finish, so it means death only where a planned hit is due.
  ASSERT_TRUE(StepUntil([&] { return !player.canDie; }, 20.0));
  Step(2);
  EXPECT_FALSE(WidgetShown());
  EXPECT_FALSE(stick.IsGrabbed());
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.0f);
  const ui::Canvas* card = player.nameText->Owner().GetComponentInParent<ui::Canvas>();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->Owner().ActiveSelf());
}

TEST_F(ShooterScenarioTest, AMissFliesPastAndThePlannedHitKills) {
  AIPlayer& shooter = EnterAShootersRound();
  ScriptPlan(shooter, {kMissRight, kHit});
  ASSERT_TRUE(WaitForShots(shooter, 1));
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_FALSE(Bullets()[0]->canKill);
  // Gives the first bullet time to go by before the second is fired, so a death here could only be
  // the miss's doing.
  Step(30);
  EXPECT_TRUE(Player().canDie) << "the miss flew past";
  ASSERT_TRUE(WaitForShots(shooter, 2));
  ASSERT_TRUE(StepUntil([&] { return !Player().canDie; }, 2.0));
  EXPECT_FALSE(Controller().IsGameContinuing);

  // The kill is shown in slow motion, and the next scene plays at full speed again.
  auto* cameras = FindFirst<Core::CameraManager>();
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->ActiveCamera(), cameras->GetCamera(Core::CameraView::ZoomerCam));
  EXPECT_FLOAT_EQ(Time::Scale(), GameDataX::Constants::SlowedTimeScale);
  ASSERT_TRUE(GiveUpTheContinue());
  EXPECT_EQ(TournamentController::DieCount, 1);
  ASSERT_TRUE(WaitForMenu());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ShooterScenarioTest, ADodgeTurnsAMissIntoAFlyByButNotAHit) {
  AIPlayer& shooter = EnterAShootersRound();
  ScriptPlan(shooter, {kMissRight, kHit});
  MainPlayer& player = Player();
  // Starts a new jump whenever the last has ended, so he is dodging at whatever frame the shot
  // leaves.
  const auto keepJumping = [&] {
    if (!player.isDodging) player.Dodge(MainPlayer::kJump);
  };
  ASSERT_TRUE(WaitForShots(shooter, 1, keepJumping));
  ASSERT_EQ(Bullets().size(), 1u);
  // A fly-by passes straight at him, not a metre or two aside like a miss.
  const Vec3 at = player.GetTransform().Position();
  // Measured at his own depth, so only the sideways distance is left to compare. Half a metre
  // tells a fly-by from a plain miss, which the runner test below expects more than one metre
  // aside.
  EXPECT_NEAR(PassingAt(*Bullets()[0], at.z).x, at.x, 0.5f);
  EXPECT_FALSE(Bullets()[0]->canKill);
  ASSERT_TRUE(WaitForShots(shooter, 2, keepJumping));
  EXPECT_TRUE(StepUntil([&] { return !player.canDie; }, 2.0)) << "dodging saves no one from a hit";
}

// The shots leave the gun he holds, and keep to the plan past a runner kept in the line of
// fire: the miss and the planned hit both pass him, and the hit kills its target.
TEST_F(ShooterScenarioTest, HisShotsLeaveHisGunAndKeepThePlanPastARunnerInTheWay) {
  AIPlayer& shooter = EnterAShootersRound();
  AIPlayer* bystander = Runner();
  ASSERT_NE(bystander, nullptr);
  ScriptPlan(shooter, {kMissRight, kHit});
  // Puts the runner halfway between muzzle and target, at the target's ground height: a muzzle at
  // (0, 1.5, 20) and feet at (0, 0, 0) give (0, 0, 10). It has to be repeated every frame, since
  // the runner and the main player both keep moving.
  const auto inTheWay = [&] {
    const Vec3 feet = Player().GetTransform().Position();
    Vec3 between = glm::mix(MuzzleOf(shooter), feet, 0.5f);
    between.y = feet.y;
    bystander->GetTransform().SetPosition(between);
  };
  ASSERT_TRUE(WaitForShots(shooter, 1, inTheWay));
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_LT(glm::distance(Bullets()[0]->GetTransform().Position(), MuzzleOf(shooter)), 0.3f)
      << "from the muzzle";
  const Vec3 aside = PassingAt(*Bullets()[0], Player().GetTransform().Position().z);
  EXPECT_GT(std::abs(aside.x - Player().GetTransform().Position().x), 1.0f) << "a miss";
  ASSERT_TRUE(WaitForShots(shooter, 2, inTheWay));
  // The runner is kept in the line during the second bullet's flight too, not just until it is
  // fired.
  EXPECT_TRUE(StepUntil(
      [&] {
        inTheWay();
        return !Player().canDie;
      },
      2.0))
      << "the planned hit";
  EXPECT_TRUE(bystander->canDie) << "the runner in the way was passed";
}

TEST_F(ShooterScenarioTest, AShieldStopsExactlyOneBullet) {
  // Added before the game starts, so the run begins with the shield on.
  MainPlayer::AddPowerUp({BasePlayer::State::Running, PowerUp::Effect::Shield});
  AIPlayer& shooter = EnterAShootersRound();
  MainPlayer& player = Player();
  ASSERT_TRUE(player.shield->ActiveSelf()) << "worn from the start of the run";
  ScriptPlan(shooter, {kHit, kHit});
  ASSERT_TRUE(WaitForShots(shooter, 1));
  Step(30);
  EXPECT_TRUE(player.canDie) << "the shield took the first";
  EXPECT_FALSE(player.shield->ActiveSelf());
  EXPECT_FALSE(MainPlayer::HasShield());
  ASSERT_TRUE(WaitForShots(shooter, 2));
  EXPECT_TRUE(StepUntil([&] { return !player.canDie; }, 2.0));
}

TEST_F(ShooterScenarioTest, AShieldTakenAtTheBottleStopsOneBulletOfTheNextShooter) {
  // A tester's build: every offer grants at once.
  GameDataX::Set(SettingsKeys::DebugMode, true);
  GameDataX::Set(SettingsKeys::IsRewardedAdsDisabled, true);
  GameDataX::Statistics::SetRoundsPlayed(5);
  // Past the tutorials: the dodge hint would freeze the run this test watches.
  GameDataX::Statistics::SetTimesRunningTutorialPlayed(3);
  StartGame();
  PressPlay();
  bool taken = false;
  for (int round = 0; round < 8; ++round) {
    // A round may have no spinner; the wait then ends at once, and the null checks below pass over
    // the offer.
    ASSERT_TRUE(StepUntil([] {
      const auto* spinner = FindFirst<BottleSpinner>();
      return !spinner || spinner->readyToSpin;
    }));
    auto* canvas = FindFirst<BottleSpinCanvas>();
    PreRoundRVButton* shield = canvas ? canvas->shieldButton.Get() : nullptr;
    if (!taken && shield && shield->Owner().ActiveInHierarchy()) {
      ASSERT_NE(shield->glow.Get(), nullptr);
      EXPECT_NE(shield->glow->GetComponent<GlowTurningAnimation>(), nullptr) << "it glows";
      ASSERT_TRUE(PressOnceItTakesTaps(&shield->Owner()));
      taken = true;
      EXPECT_TRUE(shield->IsSelected()) << "shown as taken";
      Step();
      EXPECT_EQ(shield->glow->GetComponent<GlowTurningAnimation>(), nullptr) << "and no more";
      EXPECT_FALSE(shield->glow->ActiveSelf());
      EXPECT_TRUE(MainPlayer::HasShield());
    }
    // The wait stands first in the condition so that it runs in every round; with `taken` first,
    // rounds before the offer was taken would skip it. Should eight rounds pass without a break,
    // the null check on the shooter catches it.
    if (WaitForRoundPhase() == GameState::Running && taken) break;
    ASSERT_TRUE(WaitForReload());
  }
  ASSERT_TRUE(taken) << "the offers showed from the second round on";
  ASSERT_TRUE(Player().shield->ActiveSelf()) << "worn from the start of the run";
  AIPlayer* shooter = DisarmTheShooter();
  ASSERT_NE(shooter, nullptr);
  ASSERT_TRUE(Player().shield->ActiveSelf()) << "no shot of the plan reached him yet";
  // The plan goes on from the shots already fired.
  const int fired = shooter->shootCount;
  // With two shots already fired the plan is miss, miss, hit: the first two entries only fill
  // places already used, and the wait below is for the third shot.
  std::vector<Vec3> plan(static_cast<std::size_t>(fired), kMissRight);
  plan.push_back(kHit);
  ScriptPlan(*shooter, plan);
  ASSERT_TRUE(WaitForShots(*shooter, fired + 1));
  Step(30);
  EXPECT_TRUE(Player().canDie) << "the shield took the planned hit";
  EXPECT_FALSE(Player().shield->ActiveSelf());
  EXPECT_FALSE(MainPlayer::HasShield()) << "used up";
}

TEST_F(ShooterScenarioTest, AFallenRunnerIsTakenAwayInAPuff) {
  EnterAShootersRound();
  AIPlayer* victim = Runner();
  ASSERT_NE(victim, nullptr);
  // A Ref, because a reload would destroy the body. The wait ends either way, and the check after
  // it tells a body put away in this round from one lost with its scene.
  const Ref<GameObject> body = &victim->Owner();
  victim->Die();
  ASSERT_TRUE(StepUntil([&] { return !body || !body->ActiveSelf(); }, 10.0));
  ASSERT_TRUE(body) << "still the same round";
  const GameObject* puff = FindObject("DeathEffect");
  ASSERT_NE(puff, nullptr);
  // Where the body fell, not where the runner stood when hit.
  const Vec3 hip = victim->Hip().Position();
  // Makes sure the two places are far enough apart for the next check to tell them apart.
  EXPECT_GT(glm::distance(hip, victim->GetTransform().Position()), 0.5f);
  EXPECT_LT(glm::distance(puff->GetTransform().Position(), hip), 0.05f);
}

TEST_F(ShooterScenarioTest, TheMainPlayerThroughTheFinishCheers) {
  AIPlayer& shooter = EnterAShootersRound();
  ScriptPlan(shooter, {});
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }, 60.0));
  MainPlayer& player = Player();
  EXPECT_FALSE(player.canDie);
  EXPECT_TRUE(player.animator->GetBool(AnimatorConstants::CheeringBool));
  EXPECT_EQ(TournamentController::DieCount, 0);
}

TEST_F(ShooterScenarioTest, AWarningStillUpWhenHeCrossesTheFinishGoesWithTheRound) {
  AIPlayer& shooter = EnterAShootersRound();
  // More misses than the round has time for, so another shot is still pending when he reaches the
  // finish; the check on `shootCount` confirms it.
  ScriptPlan(shooter, std::vector<Vec3>(60, kMissRight));
  MainPlayer& player = Player();
  ASSERT_TRUE(WaitForShots(shooter, 2));
  ASSERT_TRUE(player.targetIndicator->ActiveSelf()) << "warned of the next miss";
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }, 30.0));
  ASSERT_LT(shooter.shootCount, 60) << "the round ended before the plan";
  Step(2);
  EXPECT_FALSE(player.targetIndicator->ActiveSelf());
}

TEST_F(ShooterScenarioTest, TheShooterTakesTheGunOffItsStandAndPutsItAwayAtTheEnd) {
  AIPlayer& shooter = EnterAShootersRound();
  const Rifle* gun = shooter.rifle.Get();
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->Owner().ActiveInHierarchy()) << "in his hands while he shoots";
  EXPECT_TRUE(gun->GetTransform().IsChildOf(shooter.GetTransform()));
  ASSERT_TRUE(PrankToolSpawner::tool);
  EXPECT_FALSE(PrankToolSpawner::tool->ActiveSelf()) << "the stand is empty";
  EXPECT_TRUE(TournamentController::IsRanEverInTournament) << "the main player runs this round";

  ScriptPlan(shooter, {kHit});
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }, 20.0));
  EXPECT_FALSE(gun->Owner().ActiveSelf()) << "put away when the round ends";
}

TEST_F(ShooterScenarioTest, TheShooterCarriesTheWeaponLentToTheMainPlayer) {
  StartGame();
  const auto* catalogue = WeaponContainer::Instance();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_GE(catalogue->Weapons().size(), 3u);
  const Weapon* lent = catalogue->Weapons()[2].get();
  // If the lent weapon were the one he already owns, the last check would pass without any loan.
  ASSERT_NE(lent, GameDataX::PlayerData::CurrentWeapon());
  MainPlayer::TemporaryWeapon = lent;
  PressPlay();
  ASSERT_TRUE(PlayUntilAnAIShoots());
  AIPlayer* shooter = DisarmTheShooter();
  ASSERT_NE(shooter, nullptr);
  auto* holder = shooter->GetComponentInChildren<WeaponHolder>(true);
  EXPECT_EQ(shooter->rifle.Get(), holder->GetWeapon(lent));
}

TEST_F(ShooterScenarioTest, RunnersTakeUpTheirSpeedAgainWhenTheGunIsPicked) {
  EnterAShootersRound();
  AIPlayer* runner = Runner();
  ASSERT_NE(runner, nullptr);
  auto& legs = *runner->GetComponent<CharacterControllerNavigator>();
  const float speed = legs.movementSpeed;
  // Moved off its value first, since otherwise the final comparison would hold even if the event
  // did nothing.
  legs.movementSpeed = speed + 3.0f;
  FindFirst<MainGame::Management::GameManager>()->TriggerGunPickedEvent();
  EXPECT_FLOAT_EQ(legs.movementSpeed, speed);
}

TEST_F(ShooterScenarioTest, TheFollowViewKeepsTheRunnerCloseAndAboveTheJoystick) {
  // The real camera, moved to the live view as the game's loop moves it.
  engine.AddService<CameraBrain>();
  EnterAShootersRound();
  MainPlayer& player = Player();
  const Vec3 start = player.GetTransform().Position();
  for (int sample = 0; sample < 8; ++sample) {
    Step(30);
    const Camera* eye = Camera::Main();
    ASSERT_NE(eye, nullptr);
    const Vec3 body = player.Hip().Position();
    // Viewport coordinates run from 0 to 1 with y rising from the bottom, so the bounds below are
    // fractions of the screen. The hip is used because the transform sits at his feet.
    const Vec3 seen = eye->WorldToViewportPoint(body);
    EXPECT_GT(seen.x, 0.2f) << "sample " << sample;
    EXPECT_LT(seen.x, 0.8f) << "sample " << sample;
    // The joystick's ring reaches a quarter of the way up the screen.
    EXPECT_GT(seen.y, 0.25f) << "above the joystick, sample " << sample;
    EXPECT_LT(seen.y, 0.6f) << "below the middle, sample " << sample;
    EXPECT_LT(glm::distance(eye->GetTransform().Position(), body), 16.0f) << "sample " << sample;
  }
  // Without this, a runner standing still would meet all the bounds above and the follow would go
  // untested.
  EXPECT_GT(player.GetTransform().Position().z - start.z, 8.0f) << "he ran on meanwhile";
}

}  // namespace
}  // namespace bp::test
