// Who the finish volume makes safe as his walking capsule enters it: in a round the main
// player shoots, any runner, before it reaches its spot past the line; in a round an AI
// shoots, the volume is the main player's finish, and the other runners stay open to its shots.

#include "tournament/Finish.h"

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "characters/AIPlayer.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CharacterController.h"
#include "tournament/BottleSpinner.h"

namespace {

using MainGame::Management::GameState;

struct FinishCase {
  const char* name;
  GameState round;
  bool safe;
};

class FinishTest : public bp::test::RoundFixture, public ::testing::WithParamInterface<FinishCase> {
 protected:
  ~FinishTest() override { BottleSpinner::state = GameState::BottleSpin; }
};

TEST_P(FinishTest, MakesSafeTheRunnersTheRoundLetsThrough) {
  const FinishCase& c = GetParam();
  Finish* finish = nullptr;
  AIPlayer* runner = nullptr;
  bp::CharacterController* capsule = nullptr;
  Build([&] {
    finish = &Create("FinishVolume").AddComponent<Finish>();
    bp::GameObject& root = Create("Runner");
    root.SetLayer(bp::Layers::kPlayer);
    capsule = &root.AddComponent<bp::CharacterController>();
    runner = &root.AddComponent<AIPlayer>();
  });
  BottleSpinner::state = c.round;
  ASSERT_TRUE(runner->canDie);
  finish->OnTriggerEnter(*capsule);
  EXPECT_EQ(!runner->canDie, c.safe);
}

INSTANTIATE_TEST_SUITE_P(Rounds, FinishTest,
                         ::testing::Values(FinishCase{"TheMainPlayerShoots", GameState::Hitting,
                                                      true},
                                           FinishCase{"AnAIShoots", GameState::Running, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
