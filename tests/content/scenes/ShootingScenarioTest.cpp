// The main player's rifle rounds through the real scenes: press, drag and release fire real
// bullets that kill the runners they hit.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ScenarioFixture.h"
#include "gameui/MoneyBonusDisplayer.h"
#include "mechanics/AimPoint.h"
#include "mechanics/Projectile.h"
#include "mechanics/Rifle.h"
#include "mechanics/ShootingBehaviour.h"
#include "mechanics/ThrowingBehaviour.h"
#include "platform/anim/Rig.h"
#include "platform/engine/Find.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/CameraBrain.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "tournament/LevelDataManager.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;
using Stats = GameDataX::Statistics;

constexpr Vec2 kFinger{270.0f, 585.0f};
// Metres from the muzzle where a runner is stood in the line of fire.
constexpr float kRange = 12.0f;

class ShootingScenarioTest : public ScenarioFixture {
 protected:
  // Plays up to the main player's aiming at the hitting spot in round one.
  void StartAiming(int shootingMode) {
    GameDataX::Set(SettingsKeys::ShootingMode, shootingMode);
    StartGame();
    PressPlay();
    ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
    ASSERT_TRUE(StepUntil([&] { return Behaviour().isActive; }, 20.0)) << "reached the gun";
  }

  ShootingBehaviour& Behaviour() const { return *Player().GetComponent<ShootingBehaviour>(); }
  Rifle& Gun() const { return *Behaviour().rifle; }

  // Presses, waits for the scope to come up, and stands `runner` (when given) in the line of
  // fire at the spine.
  void Press(AIPlayer* runner) {
    Input::Script().Press(Input::Script().NextFrame(), kFinger);
    Step(40);
    if (runner) StandInTheLineOfFire(*runner);
  }

  void StandInTheLineOfFire(AIPlayer& runner) {
    const Vec3 from = Gun().muzzle->GetTransform().Position();
    StandInTheLine(runner, from, Gun().AimPoint());
  }

  // Stops `runner` where the line from `from` through `aim` passes its spine (or `lift`
  // metres above `part`).
  static void StandInTheLine(AIPlayer& runner, Vec3 from, Vec3 aim,
                             rig::Part part = rig::Part::Spine, float lift = 0.0f) {
    runner.StopRunning();
    const Vec3 along = glm::normalize(aim - from);
    const Transform* spine = rig::FindPart(runner.GetTransform(), part);
    ASSERT_NE(spine, nullptr);
    const Vec3 feet = runner.GetTransform().Position();
    const Vec3 spineOffset = spine->Position() + Vec3(0.0f, lift, 0.0f) - feet;
    // Where the line of fire passes at the height of a standing runner's spine, rising (a
    // throw from the hip) or falling (a rifle held high).
    const float climb = feet.y + spineOffset.y - from.y;
    const float toSpine = std::abs(along.y) > 1e-3f ? climb / along.y : -1.0f;
    const float range = toSpine > 0.0f ? std::clamp(toSpine, 4.0f, 20.0f) : kRange;
    Vec3 at = from + along * range - spineOffset;
    at.y = feet.y;
    runner.GetTransform().SetPosition(at);
  }

  void Release() {
    Input::Script().Release(Input::Script().NextFrame());
    Step();
  }

  // The shot leaves a few frames after the release; then until every bullet has landed.
  void LetTheBulletsLand() {
    Step(6);
    StepUntil([] { return FindAll<Projectile>().empty(); }, 3.0);
  }

  void WaitForTheGun() {
    StepUntil([&] { return Gun().canFire; }, 2.0);
  }
};

TEST_F(ShootingScenarioTest, SingleShotPlayEndsTheRoundAtTheFirstKill) {
  StartAiming(0);
  AIPlayer* runner = Runner();
  Press(runner);
  Release();
  LetTheBulletsLand();
  EXPECT_FALSE(runner->canDie) << "the bullet killed the runner in its way";
  EXPECT_EQ(Controller().diedAICount, 1);
  EXPECT_FALSE(Controller().IsGameContinuing);
  EXPECT_EQ(CountOf("level_complete"), 1);
  EXPECT_EQ(Behaviour().remainingAmmo, 2);
}

TEST_F(ShootingScenarioTest, AKillThatEndsTheRoundShowsTheBodyLeaveBeforeTheReload) {
  StartAiming(0);
  AIPlayer* runner = Runner();
  const TournamentController* round = &Controller();
  Press(runner);
  Release();
  LetTheBulletsLand();
  ASSERT_FALSE(Controller().IsGameContinuing);
  ASSERT_LT(Time::Scale(), 1.0f) << "the kill is slowed down, so its body would outlast the round";
  ASSERT_TRUE(StepUntil([&] { return FindObject("DeathEffect") != nullptr; }, 5.0));
  EXPECT_FALSE(runner->Owner().ActiveSelf()) << "the body left with its puff";
  EXPECT_EQ(&Controller(), round) << "still the round of the kill";
  bool reloaded = false;
  StepUntil(
      [&] {
        reloaded = reloaded || FindFirst<TournamentController>() != round;
        return reloaded || FindObject("DeathEffect") == nullptr;
      },
      5.0);
  EXPECT_FALSE(reloaded) << "the puff played out before the reload";
}

TEST_F(ShootingScenarioTest, MultiShotPlayGoesOnUntilTheFourthKillClearsTheField) {
  StartAiming(1);
  Behaviour().infiniteAmmo = true;
  for (int kill = 1; kill <= 4; ++kill) {
    AIPlayer* runner = Runner();
    ASSERT_NE(runner, nullptr);
    WaitForTheGun();
    Press(runner);
    Release();
    LetTheBulletsLand();
    ASSERT_EQ(Controller().diedAICount, kill);
    EXPECT_EQ(Controller().IsGameContinuing, kill < 4) << "after kill " << kill;
  }
  EXPECT_EQ(Controller().RemainingAI(), 0);
  EXPECT_TRUE(TournamentController::isWon) << "the main player is the last one standing";
}

TEST_F(ShootingScenarioTest, TheLastBulletWithRunnersLeftEndsTheRoundAsAnAmmoRunOut) {
  StartAiming(1);
  for (int shot = 0; shot < 3; ++shot) {
    WaitForTheGun();
    Press(nullptr);
    Release();
    LetTheBulletsLand();
  }
  EXPECT_EQ(Behaviour().remainingAmmo, 0);
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }, 5.0));
  EXPECT_TRUE(Controller().isAmmoRanOutShown);
  EXPECT_TRUE(TournamentController::SkippedInfAmmoEndGame) << "the offer's countdown ran out";
  EXPECT_EQ(CountOf("level_fail"), 1);
  EXPECT_EQ(Controller().diedAICount, 0);
  EXPECT_FALSE(Behaviour().IsFocused()) << "the scope comes down when the ammunition runs out";
}

TEST_F(ShootingScenarioTest, TheCooldownRefusesASecondShotInsideIt) {
  StartAiming(1);
  Press(nullptr);
  Release();
  Step(6);
  ASSERT_EQ(Behaviour().remainingAmmo, 2);
  // The press brings the scope up for 40 frames: well past the cooldown, so release at once.
  Input::Script().Press(Input::Script().NextFrame(), kFinger);
  Step();
  Release();
  Step(6);
  EXPECT_EQ(Behaviour().remainingAmmo, 2) << "refused: still one round used";
  EXPECT_EQ(Behaviour().shootCount, 1);
  WaitForTheGun();
  Press(nullptr);
  Release();
  Step(6);
  EXPECT_EQ(Behaviour().remainingAmmo, 1) << "fires again once the gun is ready";
}

struct SpecialShotCase {
  const char* name;
  rig::Part part;
  float lift;       // metres above the part
  int headshots;    // counted
  int shotBonuses;  // times the level's bonus per AI shot
};

class SpecialShotScenarioTest : public ShootingScenarioTest,
                                public ::testing::WithParamInterface<SpecialShotCase> {};

TEST_P(SpecialShotScenarioTest, AHeadOrBacksideShotAddsThreeTimesTheShotBonusAndABodyShotNothing) {
  const SpecialShotCase& c = GetParam();
  StartAiming(1);
  AIPlayer* runner = Runner();
  Press(nullptr);
  StandInTheLine(*runner, Gun().muzzle->GetTransform().Position(), Gun().AimPoint(), c.part,
                 c.lift);
  // Totals from earlier rounds of the tournament, which the bonus adds to.
  TournamentController::headshotCount = 2;
  TournamentController::headshotBonusGainedDuringLevel = 7;
  Release();
  LetTheBulletsLand();
  Step(2);
  ASSERT_FALSE(runner->canDie);
  const int perShot = LevelDataManager::Instance()->MoneyBonusOnAIShot();
  ASSERT_GT(perShot, 0);
  EXPECT_EQ(TournamentController::headshotCount, 2 + c.headshots);
  EXPECT_EQ(TournamentController::headshotBonusGainedDuringLevel, 7 + c.shotBonuses * perShot);
  const auto labels = FindAll<MoneyBonus>();
  ASSERT_EQ(labels.size(), c.headshots > 0 ? 1u : 0u) << "a label pops for the bonus";
  if (!labels.empty()) {
    EXPECT_EQ(labels[0]->text->GetText(), fmt::format("+{}", 3 * perShot));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialShotScenarioTest,
                         ::testing::Values(SpecialShotCase{"Head", rig::Part::Head, 0.14f, 1, 3},
                                           SpecialShotCase{"Backside", rig::Part::Hips, 0.0f, 1, 3},
                                           SpecialShotCase{"Chest", rig::Part::Spine, 0.3f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The views drive the main camera, as in the game, so the crosshair turns with the aim.
class AimingScenarioTest : public ShootingScenarioTest {
 protected:
  AimingScenarioTest() { engine.AddService<CameraBrain>(); }
};

TEST_F(AimingScenarioTest, DraggingTurnsTheAimAndMovesWhereTheBulletGoes) {
  StartAiming(1);
  Press(nullptr);
  Release();
  Step(6);
  const Vec3 straight = Gun().middleOfTheScreen;
  WaitForTheGun();

  Press(nullptr);
  const float startYaw = Player().GetTransform().EulerAnglesWorld().y;
  Input::Script().Drag(Input::Script().NextFrame(), Input::Script().NextFrame() + 20,
                       kFinger + Vec2(200.0f, 0.0f));
  Step(21);
  EXPECT_GT(bp::DeltaAngle(startYaw, Player().GetTransform().EulerAnglesWorld().y), 5.0f)
      << "a drag to the right turns the player right";
  Release();
  Step(6);
  const Vec3 dragged = Gun().middleOfTheScreen;
  EXPECT_EQ(Behaviour().remainingAmmo, 1);
  // Right of the first shot's aim, as seen from the player.
  const Vec3 right = glm::cross(bp::axis::Up, straight - Player().GetTransform().Position());
  EXPECT_GT(glm::dot(dragged - straight, glm::normalize(right)), 1.0f);
}

// Thrown as in the game: the camera behind the thrower decides where the crosshair points.
class EggScenarioTest : public AimingScenarioTest {
 protected:
  // The level of the cycle played with eggs.
  static constexpr int kEggLevelGamesWon = 7;

  ThrowingBehaviour& Eggs() const { return *Player().GetComponent<ThrowingBehaviour>(); }

  // Plays up to an egg in hand, with a runner stood where the throw passes its spine.
  AIPlayer* TakeAnEggAimedAtARunner() {
    GameDataX::Statistics::SetGamesWon(kEggLevelGamesWon);
    GameDataX::Set(SettingsKeys::ShootingMode, 1);
    StartGame();
    PressPlay();
    EXPECT_EQ(WaitForRoundPhase(), GameState::Hitting);
    EXPECT_TRUE(StepUntil([&] { return Eggs().isActive; }, 20.0)) << "reached the nest";
    Input::Script().Press(Input::Script().NextFrame(), kFinger);
    Step();
    Projectile* egg = Eggs().throwable.Get();
    AIPlayer* target = Runner();
    if (!egg || !target) return nullptr;
    // This level gives some runners a shield, and the runners have not left their seats yet:
    // a shielded one beside the thrower holds the hand inside its bubble.
    for (AIPlayer* runner : ActiveAIs()) runner->SetShieldEnabled(false);
    const Vec3 from = egg->GetTransform().Position();
    StandInTheLine(*target, from, Aim::UnderTheCrosshair(nullptr, Vec2(0.0f), 18.0f, from));
    return target;
  }
};

TEST_F(EggScenarioTest, AnEggThrownAtTheCrosshairKillsTheFirstRunnerItHits) {
  AIPlayer* target = TakeAnEggAimedAtARunner();
  ASSERT_NE(target, nullptr) << "a press takes an egg in hand";
  EXPECT_FALSE(Behaviour().Enabled()) << "no rifle in the egg level";
  Projectile* egg = Eggs().throwable.Get();
  EXPECT_TRUE(egg->GetTransform().IsChildOf(*Eggs().hand->GetTransform().Parent()));
  Release();
  LetTheBulletsLand();
  EXPECT_FALSE(target->canDie) << "the egg took the runner out";
  EXPECT_EQ(Controller().diedAICount, 1);
  EXPECT_EQ(Eggs().remainingAmmo, HittingBehaviour::kRoundsPerRound) << "eggs use no ammunition";
}

TEST_F(EggScenarioTest, TheThrowersOwnShieldLetsItsEggOut) {
  AIPlayer* target = TakeAnEggAimedAtARunner();
  ASSERT_NE(target, nullptr);
  Player().SetShieldEnabled(true);
  Release();
  LetTheBulletsLand();
  EXPECT_FALSE(target->canDie) << "the egg passed the thrower's bubble";
  EXPECT_TRUE(Player().shield->ActiveSelf()) << "and the shield is still worn";
}

}  // namespace
}  // namespace bp::test
