#include <gtest/gtest.h>

#include <string>

#include "core/LevelKinds.h"

namespace {

using namespace MainGame::Management;

struct KindCase {
  MinigameType type;
  std::string name;
  bool rifle, minigame, ball;
};

class LevelKindsTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(LevelKindsTest, AnswersWhatTheLevelIs) {
  const KindCase& c = GetParam();
  EXPECT_EQ(ToString(c.type), c.name);
  EXPECT_EQ(IsRifleLevel(c.type), c.rifle);
  EXPECT_EQ(IsMinigameLevel(c.type), c.minigame);
  EXPECT_EQ(IsBallMinigame(c.type), c.ball);
  EXPECT_EQ(LevelKindOf(c.type).type, c.type);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, LevelKindsTest,
    ::testing::Values(KindCase{MinigameType::Shooting, "Shooting", true, false, false},
                      KindCase{MinigameType::BossLevel, "BossLevel", true, true, false},
                      KindCase{MinigameType::FootballKicking, "FootballKicking", false, true, true},
                      KindCase{MinigameType::EggThrowing, "EggThrowing", false, true, false},
                      KindCase{MinigameType::Golf, "Golf", false, true, true},
                      KindCase{MinigameType::PilatesKicking, "PilatesKicking", false, true, true}));

}  // namespace
