// The round's tool is looked up by level kind; a kind without one spawns nothing and says so.

#include "mechanics/PrankToolSpawner.h"

#include <gtest/gtest.h>

#include "core/ReferencePoints.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using MainGame::Management::MinigameType;

// The spawner waits for the finish line, then for its delay.
constexpr int kFramesToSpawn = static_cast<int>(PrankToolSpawner::kSpawnDelay * 60.0f) + 10;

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

TEST_F(PrankToolSpawnerTest, ANewBallOutsideTheBallLevelsIsAFootball) {
  spawner->Spawn(MinigameType::EggThrowing);
  spawner->GetNewBall();
  ASSERT_TRUE(PrankToolSpawner::tool);
  EXPECT_EQ(PrankToolSpawner::tool->Name(), "FootballKicking");
}

}  // namespace
}  // namespace bp::test
