/*
 * Checks whom a shooter aims at, with the random draws scripted so that each choice is known
 * beforehand. One draw decides between the main player and the opponents, and a further draw picks
 * among the opponents. The cases then take away the main player, the opponents or everyone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "characters/AIPlayer.h"
#include "characters/AIShooterData.h"
#include "characters/MainPlayer.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Random.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

// A shooter aiming at the main player and two opponents.
class TargetChoiceTest : public EngineFixture {
 protected:
  TargetChoiceTest() {
    main = &Create("Main").AddComponent<MainPlayer>();
    for (int seat = 2; seat <= 3; ++seat) {
      AIPlayer& ai = Create("AI").AddComponent<AIPlayer>();
      ai.index = seat;
      opponents.push_back(&ai);
    }
    shooter.targets = {main, opponents[0], opponents[1]};
    Random::SetSource(scripted);
  }
  ~TargetChoiceTest() override { Random::Seed(1); }

  std::shared_ptr<ScriptedRandomSource> scripted = std::make_shared<ScriptedRandomSource>();
  AIShooterData shooter;
  MainPlayer* main = nullptr;
  std::vector<AIPlayer*> opponents;
};

TEST_F(TargetChoiceTest, BelowTheThresholdTheMainPlayerElseAnOpponent) {
  // 29 is below 30 and gives the main player with no second draw; 30 is not, so the following 1
  // picks the second opponent.
  shooter.dieOrReviveCount = 1;  // the main player below 30
  scripted->PushInts({29, 30, 1});
  EXPECT_EQ(shooter.ChooseTarget(), main);
  EXPECT_EQ(shooter.ChooseTarget(), opponents[1]);
  EXPECT_TRUE(scripted->Exhausted());
}

TEST_F(TargetChoiceTest, AfterThreeDeathsOrRevivesOnlyOpponents) {
  shooter.dieOrReviveCount = 3;
  // Even the lowest draw no longer gives the main player; the second 0 is the opponent's position.
  scripted->PushInts({0, 0});
  EXPECT_EQ(shooter.ChooseTarget(), opponents[0]);
}

TEST_F(TargetChoiceTest, WithoutOpponentsTheMainPlayerWhateverTheDraw) {
  shooter.targets = {main};
  scripted->PushInts({99});
  EXPECT_EQ(shooter.ChooseTarget(), main);
}

TEST_F(TargetChoiceTest, WithoutTheMainPlayerTheDrawRepeatsUntilAnOpponent) {
  shooter.targets = {opponents[0], opponents[1]};
  // 10 and 20 ask for a main player who is not among the targets, so the draw is repeated; 75 asks
  // for an opponent and 0 picks the first.
  scripted->PushInts({10, 20, 75, 0});
  EXPECT_EQ(shooter.ChooseTarget(), opponents[0]);
  EXPECT_TRUE(scripted->Exhausted());
}

TEST_F(TargetChoiceTest, NoOneLeftToAimAtEndsTheChoice) {
  shooter.targets.clear();
  EXPECT_EQ(shooter.ChooseTarget(), nullptr);
  shooter.targets = {opponents[0]};
  // The destroyed opponent stays listed in targets, so ChooseTarget has to pass over it and still
  // come to an end.
  Destroy(opponents[0]->Owner());
  Step();
  EXPECT_EQ(shooter.ChooseTarget(), nullptr);
}

}  // namespace
}  // namespace bp::test
