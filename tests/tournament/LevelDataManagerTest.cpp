/*
 * Checks how the level data manager deals out the seats of a tournament: names, items, levels,
 * speeds and shields for the AI players, and the saved name and progress for seat 0. Most tests
 * set the saved progress or level data first, call Step, then OnNewGame to draw the identities,
 * and read them back with GetIdentity. The rest cover the prize per shot, the single-shoot rule
 * and the splitting of the names text into blocks per seat.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "RosterFixture.h"
#include "tournament/MinigameManager.h"
#include "tournament/NamesAsset.h"

namespace bp::test {
namespace {

using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

class LevelDataManagerTest : public RosterFixture {
 protected:
  // The round's level kind comes from the minigame cycle.
  void LevelKind(MinigameType kind) {
    // All nine entries of the cycle get the same kind, so the round has that kind whatever the
    // number of games won. The cycle is filled in before EndBuild so that the manager starts with
    // it.
    engine.Components().BeginBuild();
    Create("Minigames").AddComponent<MinigameManager>().minigamesOfLevels =
        std::vector<MinigameType>(9, kind);
    engine.Components().EndBuild();
  }

  // Fifty names: block i is "n<10 i>" .. "n<10 i + 9>".
  static std::string FiftyNames() {
    std::string text;
    for (int i = 0; i < 50; ++i) text += fmt::format("n{}\n", i);
    return text;
  }
};

TEST_F(LevelDataManagerTest, EachSeatDrawsItsNameFromItsOwnBlock) {
  levelData->namesAsset = FiftyNames();
  Step();
  ASSERT_EQ(levelData->names.size(), 50u) << "the final line feed adds no empty name";
  auto scripted = std::make_shared<ScriptedRandomSource>();
  Random::SetSource(scripted);
  // The draws are queued seat by seat, in the order OnNewGame is to use them. A change in the
  // number or order of its draws shifts the values of the seats that follow.
  for (int seat = 1; seat < 5; ++seat) {
    scripted->PushUnits({0.9f}).PushInts({seat});  // no shield, name line `seat` of the block
    scripted->PushInts({0, 0, 0}).PushUnits({0.5f, 0.0f, 1.0f}).PushInts({0});
  }
  levelData->OnNewGame();
  EXPECT_EQ(levelData->GetIdentity(3).name, "n33");
  EXPECT_EQ(levelData->GetIdentity(1).name, "n11");
  EXPECT_TRUE(levelData->AIsHavingShield.empty());
}

TEST_F(LevelDataManagerTest, AIIdentitiesTakeTheLevelRangesAndNeverRepeatItemsUntilExhausted) {
  Step();
  levelData->OnNewGame();
  // Hairs are told apart by address, so the set's size is the number of different catalogue
  // objects handed out.
  std::set<const void*> hairs;
  for (int seat = 1; seat < 4; ++seat) {
    const CharacterIdentity identity = levelData->GetIdentity(seat);
    hairs.insert(identity.equipmentSet.hair.get());
    EXPECT_GE(identity.shootingInterval, 1.0f);
    EXPECT_LE(identity.shootingInterval, 2.0f);
    EXPECT_GE(identity.movementSpeedForAIShooting, 5.0f);
    EXPECT_LE(identity.movementSpeedForAIShooting, 6.0f);
    EXPECT_GE(identity.level, 1);
  }
  EXPECT_EQ(hairs.size(), 3u) << "three hairs for the first three AI players, all different";
  // Seats 1 to 3 use up the three hairs. Seat 4 finds none left, so the list of taken indexes
  // starts again and holds just its own.
  EXPECT_EQ(levelData->TakenHairIndexes.size(), 1u) << "the fourth started a fresh list";
}

// Ten games won make this the 11th tournament, so levels run from 11 - 3 = 8 to 11 + 2 = 13.
// Twenty tournaments of nine AI seats give 180 draws, enough to expect both ends to turn up, which
// the exact checks on minimum and maximum need.
TEST_F(LevelDataManagerTest, AILevelsSpreadFromThreeBelowToTwoAboveTheTournamentsNumber) {
  GameDataX::Statistics::SetGamesWon(10);
  LevelDataManager::characterCount = 10;
  Step();
  std::vector<int> levels;
  for (int tournament = 0; tournament < 20; ++tournament) {
    levelData->OnNewGame();
    for (int seat = 1; seat < 10; ++seat) levels.push_back(levelData->GetIdentity(seat).level);
  }
  EXPECT_EQ(*std::min_element(levels.begin(), levels.end()), 8);
  EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 13);
}

// The kits are made here and compared by pointer, so clothes from the level's own list cannot pass
// for one of them.
TEST_F(LevelDataManagerTest, FootballLevelsDressTheAIPlayersInFootballKits) {
  const std::vector<Equippable::ClothSetPtr> kits{std::make_shared<Equippable::ClothSet>(),
                                                  std::make_shared<Equippable::ClothSet>()};
  levelData->specialClothes.footballClothes = kits;
  LevelKind(MinigameType::FootballKicking);
  Step();
  levelData->OnNewGame();
  for (int seat = 1; seat < 5; ++seat) {
    const Equippable::ClothSetPtr worn = levelData->GetIdentity(seat).equipmentSet.clothes;
    EXPECT_NE(std::find(kits.begin(), kits.end(), worn), kits.end()) << "seat " << seat;
  }
}

// No OnNewGame has run, so no AI identity was drawn and seat 7 falls back. The fallback wears the
// first hair of the first level's list.
TEST_F(LevelDataManagerTest, UnknownSeatGetsTheDefaultIdentity) {
  Step();
  const CharacterIdentity fallback = levelData->GetIdentity(7);
  EXPECT_EQ(fallback.name, "Zelmar");
  EXPECT_EQ(fallback.level, 1);
  EXPECT_FLOAT_EQ(fallback.movementSpeed, 4.0f);
  EXPECT_EQ(fallback.equipmentSet.hair, levelData->data[0].characterData.hairs.front());
}

// Seat 0 needs no OnNewGame: its name comes from the saved player data, and its level is the games
// won plus one, here 4 + 1 = 5.
TEST_F(LevelDataManagerTest, MainPlayerIdentityFollowsTheSavedNameAndProgress) {
  GameDataX::PlayerData::SetPlayerName("Ada");
  GameDataX::Statistics::SetGamesWon(4);
  Step();
  const CharacterIdentity own = levelData->GetIdentity(0);
  EXPECT_EQ(own.name, "Ada");
  EXPECT_EQ(own.level, 5);
  EXPECT_FLOAT_EQ(own.movementSpeed, 5.0f);
}

struct PrizeCase {
  int gamesWon;
  int prize;
};

class MoneyBonusTest : public LevelDataManagerTest,
                       public ::testing::WithParamInterface<PrizeCase> {};

// No wins means the first tournament and a prize of 5. With 21 wins the 22nd tournament pays 100,
// and 30 wins, past the end of the list, still pay 100.
TEST_P(MoneyBonusTest, PrizeByTournamentNumberWithTheLastForLaterOnes) {
  GameDataX::Statistics::SetGamesWon(GetParam().gamesWon);
  EXPECT_EQ(levelData->MoneyBonusOnAIShot(), GetParam().prize);
}

INSTANTIATE_TEST_SUITE_P(LevelData, MoneyBonusTest,
                         ::testing::Values(PrizeCase{0, 5}, PrizeCase{5, 25}, PrizeCase{21, 100},
                                           PrizeCase{30, 100}),
                         [](const auto& info) {
                           // Test names within a suite must be unique. The wins differ in each
                           // case while the prize 100 occurs twice, so the name is built from the
                           // wins.
                           return "GamesWon" + std::to_string(info.param.gamesWon);
                         });

struct ShootCase {
  int mode;
  ShootingType levelType;
  MinigameType kind;
  bool single;
};

class SingleShootTest : public LevelDataManagerTest,
                        public ::testing::WithParamInterface<ShootCase> {};

// Mode 0 makes shooting levels single shot and mode 1 makes them multi shot, each against the
// level's own type in these cases. Mode 2 takes the level's type. The constant in GameDataX has to
// agree, or the two readers of the setting would play by different rules.
TEST_P(SingleShootTest, RemoteModeDecidesAndHybridFollowsTheLevel) {
  GameDataX::Set(SettingsKeys::ShootingMode, GetParam().mode);
  levelData->data[0].shootingType = GetParam().levelType;
  LevelKind(GetParam().kind);
  EXPECT_EQ(levelData->IsSingleShoot(), GetParam().single);
  EXPECT_EQ(GameDataX::Constants::OneKillToWin(), GetParam().single) << "the setting says the same";
}

INSTANTIATE_TEST_SUITE_P(
    LevelData, SingleShootTest,
    ::testing::Values(ShootCase{0, ShootingType::MultiShoot, MinigameType::Shooting, true},
                      ShootCase{1, ShootingType::SingleShoot, MinigameType::Shooting, false},
                      ShootCase{2, ShootingType::SingleShoot, MinigameType::Shooting, true},
                      ShootCase{2, ShootingType::MultiShoot, MinigameType::Shooting, false},
                      // Minigames are never single shot, whatever the mode says.
                      ShootCase{0, ShootingType::SingleShoot, MinigameType::Golf, false},
                      ShootCase{2, ShootingType::SingleShoot, MinigameType::EggThrowing, false}),
    [](const auto& info) {
      // Mode 2 occurs three times, so the name needs the level type and the kind as well to stay
      // unique.
      const bool singleLevel = info.param.levelType == ShootingType::SingleShoot;
      return "Mode" + std::to_string(info.param.mode) +
             (singleLevel ? "SingleShoot" : "MultiShoot") +
             std::string(MainGame::Management::ToString(info.param.kind)) + "Level";
    });

// The shields are set by hand, so no draw is involved. Shooting seat 2's shield must leave seat
// 5's in place.
TEST_F(LevelDataManagerTest, ShotShieldIsRemoved) {
  levelData->AIsHavingShield = {2, 5};
  levelData->OnAIsShieldShot(2);
  EXPECT_FALSE(levelData->DoesAIHaveShield(2));
  EXPECT_TRUE(levelData->DoesAIHaveShield(5));
}

// A carriage return stays part of its name and an empty line in the middle counts as a name. A
// final line feed opens no further entry, and empty text gives no names at all, not one empty
// name.
TEST(NamesAssetTest, SplitsAtLineFeedsOnly) {
  EXPECT_EQ(NamesAsset::SplitLines("a\r\n\nb\n"), (std::vector<std::string>{"a\r", "", "b"}));
  EXPECT_EQ(NamesAsset::SplitLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(NamesAsset::SplitLines("").empty());
}

// `first` and `length` are the expected block: the index of its first line and how many lines it
// holds.
struct BlockCase {
  int lines, count, seat, first, length;
};

class NamesBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(NamesBlockTest, SeatsGetEqualBlocksOrShareAShortList) {
  const auto [lines, count, seat, first, length] = GetParam();
  const auto block = NamesAsset::BlockOf(lines, count, seat);
  EXPECT_EQ(block.first, first);
  EXPECT_EQ(block.count, length);
}

INSTANTIATE_TEST_SUITE_P(NamesAsset, NamesBlockTest,
                         ::testing::Values(BlockCase{50, 5, 3, 30, 10},
                                           BlockCase{100, 10, 9, 90, 10},
                                           BlockCase{23, 5, 4, 16, 4},  // remainder unused
                                           BlockCase{3, 5, 4, 0, 3},    // too few: share all
                                           BlockCase{0, 5, 2, 0, 0}),
                         [](const auto& info) {
                           return std::to_string(info.param.lines) + "LinesSeat" +
                                  std::to_string(info.param.seat) + "Of" +
                                  std::to_string(info.param.count);
                         });

// Two names for ten seats leave no full block each, so the seats draw from the whole list. Nine AI
// seats then have to repeat names, and the check is only that none is left without one.
TEST_F(LevelDataManagerTest, FewerNamesThanSeatsStillNamesEverySeat) {
  levelData->namesAsset = "Ann\nBo";
  LevelDataManager::characterCount = 10;
  Step();
  levelData->OnNewGame();
  for (int seat = 1; seat < 10; ++seat) {
    const std::string name = levelData->GetIdentity(seat).name;
    EXPECT_TRUE(name == "Ann" || name == "Bo") << name;
  }
}

}  // namespace
}  // namespace bp::test
