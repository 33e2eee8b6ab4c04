// The round's tool is looked up by level kind; a kind without one spawns nothing and says so.
// Each new ball is the level's own, or a football outside the ball levels, and sits on the
// ground, a golf ball a ball's height up on its tee.

#include "mechanics/PrankToolSpawner.h"

#include <gtest/gtest.h>

#include "core/ReferencePoints.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Colliders.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using MainGame::Management::MinigameType;

// The spawner waits for the finish line, then for its delay.
constexpr int kFramesToSpawn = static_cast<int>(PrankToolSpawner::kSpawnDelay * 60.0f) + 10;
constexpr float kBallSize = 0.2f;

class PrankToolSpawnerTest : public EngineFixture {
 protected:
  PrankToolSpawnerTest() {
    PrankToolSpawner::tool.Reset();
    GameObject& finish = Create("Finish");
    finish.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    ReferencePoints::finishLine = &finish;
    spawner = &Create("Spawner").AddComponent<PrankToolSpawner>();
    for (MinigameType kind : {MinigameType::Golf, MinigameType::FootballKicking}) {
      spawner->tools[kind] = [kind](GameObject& root) {
        root.SetName(std::string(ToString(kind)));
        root.GetTransform().SetLocalScale(Vec3(kBallSize));
      };
    }
  }
  ~PrankToolSpawnerTest() override {
    PrankToolSpawner::tool.Reset();
    ReferencePoints::finishLine.Reset();
  }

  PrankToolSpawner* spawner = nullptr;
};

TEST_F(PrankToolSpawnerTest, EachKindSpawnsItsOwnTool) {
  spawner->Spawn(MinigameType::Golf);
  Step(kFramesToSpawn);
  ASSERT_TRUE(PrankToolSpawner::tool);
  EXPECT_EQ(PrankToolSpawner::tool->Name(), "Golf");
  EXPECT_EQ(log->Count(LogLevel::Warning, "no tool template"), 0);
}

TEST_F(PrankToolSpawnerTest, AKindWithoutAToolSpawnsNothingAndWarns) {
  spawner->Spawn(MinigameType::PilatesKicking);
  Step(kFramesToSpawn);
  EXPECT_FALSE(PrankToolSpawner::tool);
  EXPECT_EQ(log->Count(LogLevel::Warning, "no tool template for PilatesKicking"), 1);
}

struct NewBallCase {
  const char* name;
  MinigameType level;
  const char* ball;
  float height;  // of its centre above the ground
};

class NewBallTest : public PrankToolSpawnerTest,
                    public ::testing::WithParamInterface<NewBallCase> {};

TEST_P(NewBallTest, IsTheLevelsOwnAndSitsOnTheGround) {
  GameObject& ground = Create("Ground");
  ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
  ground.AddComponent<BoxCollider>().SetSize({20.0f, 1.0f, 80.0f});
  Step();
  spawner->Spawn(GetParam().level);
  spawner->GetNewBall();
  ASSERT_TRUE(PrankToolSpawner::tool);
  EXPECT_EQ(PrankToolSpawner::tool->Name(), GetParam().ball);
  EXPECT_NEAR(PrankToolSpawner::tool->GetTransform().Position().y, GetParam().height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, NewBallTest,
    ::testing::Values(NewBallCase{"Football", MinigameType::FootballKicking, "FootballKicking",
                                  kBallSize / 2},
                      NewBallCase{"GolfOnItsTee", MinigameType::Golf, "Golf", kBallSize * 1.5f},
                      NewBallCase{"EggsGetAFootball", MinigameType::EggThrowing, "FootballKicking",
                                  kBallSize / 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
