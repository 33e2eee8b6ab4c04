// The characters through the real scenes: runners on their lanes, falls, the finish.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScenarioFixture.h"
#include "characters/AIRunner.h"
#include "characters/CharacterControllerNavigator.h"
#include "core/ReferencePoints.h"
#include "platform/anim/Rig.h"
#include "platform/engine/Random.h"
#include "progress/GameDataX.h"
#include "tournament/LevelDataManager.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using MainGame::Management::GameState;

struct FieldCase {
  const char* what;
  int gamesWon;  // sets the field size: 5 at first, 10 from 55 on
  std::uint64_t seed;
  int fieldSize;
};

class RunnersReachTheFinishTest : public ScenarioFixture,
                                  public ::testing::WithParamInterface<FieldCase> {};

// The round the main player shoots and nobody is hit: every runner arrives through its
// lane, clears the line, and the runners through the finish decide the round.
TEST_P(RunnersReachTheFinishTest, EveryRunnerArrivesAndClearsTheLine) {
  const FieldCase& c = GetParam();
  GameDataX::Statistics::SetGamesWon(c.gamesWon);
  Random::Seed(c.seed);
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  const std::vector<AIPlayer*> runners = ActiveAIs();
  ASSERT_EQ(static_cast<int>(runners.size()) + 1, c.fieldSize);
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }, 90.0));
  EXPECT_EQ(Controller().crossedCount, static_cast<int>(runners.size()));
  EXPECT_EQ(Controller().diedAICount, 0);

  // Past the line, each in its lane, out of the way of the others.
  ASSERT_TRUE(StepUntil(
      [&] {
        return std::all_of(runners.begin(), runners.end(),
                           [](AIPlayer* ai) { return ai->IsCheering(); });
      },
      15.0));
  const Vec3 finish = ReferencePoints::finishLine->GetTransform().Position();
  for (const AIPlayer* ai : runners) {
    const Vec3 spot = AIRunner::ClearSpot(finish, ai->index, LevelDataManager::characterCount);
    const Vec3 at = ai->GetTransform().Position();
    EXPECT_LT(std::hypot(at.x - spot.x, at.z - spot.z), 0.4f) << ai->Identity().name;
    EXPECT_GT(at.z, finish.z + 1.0f) << ai->Identity().name << " cleared the line";
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, RunnersReachTheFinishTest,
                         ::testing::Values(FieldCase{"five_seed19", 0, 19, 5},
                                           FieldCase{"five_seed36", 0, 36, 5},
                                           FieldCase{"ten_seed19", 55, 19, 10},
                                           FieldCase{"ten_seed36", 55, 36, 10}),
                         [](const auto& info) { return std::string(info.param.what); });

class CharacterScenarioTest : public ScenarioFixture {};

TEST_F(CharacterScenarioTest, AKilledRunnerFallsAsARagdoll) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  Step(60);
  AIPlayer& victim = *Runner();
  Transform* hips = rig::FindPart(victim.GetTransform(), rig::Part::Hips);
  ASSERT_NE(hips, nullptr);
  const Vec3 standing = hips->Position();
  victim.Die();
  // The kill ends this single-shot round in slow motion: 2.5 s of frames, under 1 s of play.
  Step(150);
  const Vec3 fallen = hips->Position();
  EXPECT_LT(fallen.y, 0.4f) << "the hip lies near the ground";
  EXPECT_GT(std::hypot(fallen.x - standing.x, fallen.z - standing.z), 0.5f) << "thrown by the shot";
  EXPECT_EQ(victim.GetComponent<CharacterControllerNavigator>(), nullptr)
      << "the dead no longer walk";
}

}  // namespace
}  // namespace bp::test
