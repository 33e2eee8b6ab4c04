// Egg rounds through the real scenes: an AI shooter aims the nest at its target, steady
// enough to hit once it has shot a while and wide of the mark when its aim error is large.

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "characters/AIToolShooter.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/RunningBehaviour.h"
#include "mechanics/EggThrower.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/Projectile.h"
#include "platform/engine/Find.h"
#include "progress/GameDataX.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;

// The level of the cycle played with eggs.
constexpr int kEggLevelGamesWon = 7;

void PlayEggLevels(int shootingMode) {
  GameDataX::Statistics::SetGamesWon(kEggLevelGamesWon);
  GameDataX::Set(SettingsKeys::ShootingMode, shootingMode);
}

// An AI shooter in an egg round, its targets narrowed to one runner stood still on the course.
class AIEggScenarioTest : public ScenarioFixture {
 protected:
  AIPlayer& EnterAnAIsEggRound() {
    PlayEggLevels(1);
    StartGame();
    PressPlay();
    EXPECT_TRUE(PlayUntilAnAIShoots());
    AIPlayer* shooter = TournamentController::CurrentShooterAI.Get();
    BP_ASSERT(shooter, "an AI shoots this round");
    StepUntil([&] { return shooter->shootRoutine.IsRunning(); }, 20.0);
    return *shooter;
  }

  // Stops a runner a few metres down the course from the nest and makes it the only target.
  AIPlayer& StandATarget(AIPlayer& shooter) {
    AIPlayer* target = nullptr;
    for (AIPlayer* ai : ActiveAIs()) {
      if (ai != &shooter) target = ai;
    }
    BP_ASSERT(target, "a runner is left");
    target->StopRunning();
    if (auto* legs = target->GetComponent<CharacterControllerNavigator>()) legs->SetEnabled(false);
    target->SetShieldEnabled(false);
    const Vec3 nest = PrankToolSpawner::tool->GetTransform().Position();
    target->GetTransform().SetPosition(
        {nest.x, target->GetTransform().Position().y, nest.z + 8.0f});
    shooter.targets = {Ref<BasePlayer>(target)};
    // It may be aiming at someone already.
    shooter.aimTarget = target;
    // The main player waits off the course, out of the eggs' way, so the round goes on.
    if (auto* legs = Player().GetComponent<RunningBehaviour>()) legs->SetEnabled(false);
    Player().GetTransform().SetPosition(nest + Vec3(8.0f, 0.0f, -2.0f));
    shooter.prevAimPos =
        target->GetTransform().Position() + Vec3(0.0f, AIToolShooter::kAimHeight, 0.0f);
    stood = target;
    standsAt = target->GetTransform().Position();
    return *target;
  }

  // Steps while the shooter throws `eggs` more eggs, counting them as they appear.
  int WatchThrows(int eggs) {
    int thrown = 0;
    // One may be in the air already, thrown before the target was stood.
    // By id, not address: a new egg is often built where the last one was.
    std::vector<ObjectId> seen;
    for (const Projectile* egg : FindAll<Projectile>()) seen.push_back(egg->Id());
    const int already = static_cast<int>(seen.size());
    StepUntil(
        [&] {
          PinTheTarget();
          for (const Projectile* egg : FindAll<Projectile>()) {
            if (std::find(seen.begin(), seen.end(), egg->Id()) == seen.end()) {
              seen.push_back(egg->Id());
            }
          }
          thrown = static_cast<int>(seen.size()) - already;
          return thrown >= eggs;
        },
        20.0);
    int landing = 60;
    StepUntil([&] { return PinTheTarget() && --landing == 0; }, 2.0);
    return thrown;
  }

  // A stopped runner still drifts on: it is held where it was stood, alive or not.
  bool PinTheTarget() {
    if (AIPlayer* target = stood.Get(); target && target->canDie) {
      target->GetTransform().SetPosition(standsAt);
    }
    return true;
  }

  Ref<AIPlayer> stood;
  Vec3 standsAt{0.0f};
};

TEST_F(AIEggScenarioTest, TheNestIsTheShootersToolAndItsEggsFlyAtTheAimPoint) {
  AIPlayer& shooter = EnterAnAIsEggRound();
  EXPECT_TRUE(PrankToolSpawner::tool->ActiveSelf()) << "the nest stays out in an egg round";
  auto* nest = PrankToolSpawner::tool->GetComponentInChildren<EggThrower>();
  ASSERT_NE(nest, nullptr);
  AIPlayer& target = StandATarget(shooter);
  // Long at it: the aim error has shrunk to almost nothing.
  shooter.shootingTimer = 600.0f;
  EXPECT_GE(WatchThrows(1), 1);
  EXPECT_FALSE(target.canDie) << "the egg took the runner out";
  EXPECT_TRUE(Player().canDie) << "and no one else";
}

TEST_F(AIEggScenarioTest, AWideAimThrowsPastItsTarget) {
  AIPlayer& shooter = EnterAnAIsEggRound();
  const Ref<AIPlayer> target(&StandATarget(shooter));
  // The error grows with the multiplier: metres beside the target at the start.
  shooter.difficultyMultiplier = 10.0f;
  EXPECT_GE(WatchThrows(3), 3);
  ASSERT_TRUE(target) << "still the same round";
  EXPECT_TRUE(target->canDie) << "three eggs went wide";
}

}  // namespace
}  // namespace bp::test
