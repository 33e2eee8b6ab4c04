/*
 * Checks the table that describes each kind of level and the small questions answered about it.
 * Every kind has a case with the expected values written out, and one test body compares both the
 * table row and the helper functions with it. A separate test checks the order of the table
 * itself.
 */
#include "core/LevelKinds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace MainGame::Management;
using content::MapKind;
using Core::CameraView;

// The four flags are the answers of the Is... functions in the order they are asked. An empty
// group means that hitting brings up no group of its own.
struct KindCase {
  MinigameType type;
  std::string name;
  bool rifle, minigame, ball, club;
  std::string title, poster;
  MapKind map;
  CameraView view;
  std::optional<UIGroup> group;
};

class LevelKindsTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(LevelKindsTest, AnswersWhatTheLevelIs) {
  const KindCase& c = GetParam();
  const LevelKind& row = LevelKindOf(c.type);
  EXPECT_EQ(row.type, c.type);
  EXPECT_EQ(ToString(c.type), c.name);
  EXPECT_EQ(IsRifleLevel(c.type), c.rifle);
  EXPECT_EQ(IsMinigameLevel(c.type), c.minigame);
  EXPECT_EQ(IsBallMinigame(c.type), c.ball);
  EXPECT_EQ(IsClubLevel(c.type), c.club);
  EXPECT_EQ(row.title, c.title);
  EXPECT_EQ(row.posterTitle, c.poster);
  EXPECT_EQ(row.mapSlot, c.map);
  // Derived from the map slot instead of listed: the boss level and egg throwing use the shooting
  // map, so they have none of their own.
  EXPECT_EQ(HasOwnMap(c.type), c.map != MapKind::Shooting);
  EXPECT_EQ(row.hittingView, c.view);
  EXPECT_EQ(row.hittingGroup, c.group);
  // Also derived, as football is the only kind with the kit.
  EXPECT_EQ(row.footballKit, c.type == MinigameType::FootballKicking);
}

constexpr auto kScope = CameraView::ShootingUnfocused;
constexpr auto kBall = CameraView::BallCam;

// The flags overlap and cannot be worked out from one another: the boss level is both a rifle
// level and a minigame, egg throwing is a minigame without counting as a ball one, and only golf
// uses a club.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, LevelKindsTest,
    ::testing::Values(KindCase{MinigameType::Shooting, "Shooting", true, false, false, false,
                               "Shooting", "", MapKind::Shooting, kScope, std::nullopt},
                      KindCase{MinigameType::BossLevel, "BossLevel", true, true, false, false,
                               "Shooting", "", MapKind::Shooting, kScope, std::nullopt},
                      KindCase{MinigameType::FootballKicking, "FootballKicking", false, true, true,
                               false, "Football", "FOOTBALL", MapKind::Football, kBall,
                               UIGroup::Football},
                      KindCase{MinigameType::EggThrowing, "EggThrowing", false, true, false, false,
                               "Egg throw", "", MapKind::Shooting, kBall, UIGroup::Football},
                      KindCase{MinigameType::Golf, "Golf", false, true, true, true, "Golf", "GOLF",
                               MapKind::Golf, kBall, UIGroup::Football},
                      KindCase{MinigameType::PilatesKicking, "PilatesKicking", false, true, true,
                               false, "Pilates", "PILATES", MapKind::Pilates, kBall,
                               UIGroup::Football}),
    [](const auto& info) { return info.param.name; });

TEST(LevelKindsTableTest, HoldsOneRowPerKindInTheEnumerationsOrder) {
  const auto kinds = LevelKinds();
  // A new kind changes this count and needs a case of its own above.
  ASSERT_EQ(kinds.size(), 6u);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // The row's index has to equal the kind's number, so a row inserted out of order fails here
    // even if its contents are right.
    EXPECT_EQ(static_cast<std::size_t>(kinds[i].type), i);
  }
}

}  // namespace
