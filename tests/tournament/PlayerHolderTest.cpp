/*
 * Plays a roster through tournament starts, deaths and new rounds, and checks the field size, who
 * stays visible, where gravestones stand and the final ranking. StartTournament brings each test
 * to the same point: characters created, roster and level data started. Deaths then reach the
 * roster through a player's Die or through DeactivatePlayer, and the results are read from its
 * active players, its stacks of the dead and the two ranking calls. Rankings are stacks with the
 * best place on top, so they are drained into vectors before they are compared.
 */
#include <gtest/gtest.h>

#include "characters/SeatPlacement.h"

#include "RosterFixture.h"
#include "platform/engine/Find.h"

namespace bp::test {
namespace {

// Marks what a gravestone template builds.
class Gravestone final : public Component {};

class PlayerHolderTest : public RosterFixture {
 protected:
  // The games won are saved before anything is created or started, because the size of the field
  // follows from them.
  void StartTournament(int gamesWon) {
    GameDataX::Statistics::SetGamesWon(gamesWon);
    CreateCharacters();
    Step();
    roster->OnNewGameStart();
    levelData->OnNewGame();
  }

  // Takes the stack by value, so draining it leaves the caller's own intact. The top comes out
  // first, which makes element 0 the first place.
  template <typename T>
  static std::vector<T> Drain(std::stack<T> stack) {
    std::vector<T> out;
    for (; !stack.empty(); stack.pop()) out.push_back(stack.top());
    return out;
  }
};

struct FieldCase {
  int gamesWon;
  int characterCount;
};

class FieldSizeTest : public PlayerHolderTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldSizeTest, ShootingTournamentsGrowWithGamesWon) {
  StartTournament(GetParam().gamesWon);
  EXPECT_EQ(LevelDataManager::characterCount, GetParam().characterCount);
  EXPECT_EQ(static_cast<int>(roster->PlayerInstances.size()), GetParam().characterCount);
  // Characters past the field size still exist but are inactive: with a count of 5, indexes 0 to 4
  // are active and the rest are not.
  for (BasePlayer* player : players) {
    EXPECT_EQ(player->Owner().ActiveSelf(), player->index < GetParam().characterCount);
  }
}

// The pairs sit on the edges: 10 wins still give 5 characters and 11 give 6, while 60 already
// reaches the 10 that 500 does not exceed.
INSTANTIATE_TEST_SUITE_P(Roster, FieldSizeTest,
                         ::testing::Values(FieldCase{0, 5}, FieldCase{10, 5}, FieldCase{11, 6},
                                           FieldCase{54, 9}, FieldCase{60, 10}, FieldCase{500, 10}),
                         [](const auto& info) {
                           return "GamesWon" + std::to_string(info.param.gamesWon);
                         });

TEST_F(PlayerHolderTest, EliminatedAreHiddenAtTheNextRoundBehindGravestones) {
  roster->gravestones = {[](GameObject& root) { root.AddComponent<Gravestone>(); }};
  StartTournament(0);
  // Both are moved before they die, so a gravestone put where a character fell would miss the seat
  // checked below.
  players[2]->GetTransform().SetPosition({2.0f, 0.0f, 1.0f});
  players[4]->GetTransform().SetPosition({-3.0f, 0.0f, 4.0f});
  players[2]->Die();
  players[4]->Die();
  EXPECT_EQ(roster->ActivePlayers().size(), 3u);
  EXPECT_TRUE(players[2]->Owner().ActiveSelf()) << "stays until the next round";
  EXPECT_TRUE(FindAll<Gravestone>().empty());

  roster->OnNewRound();
  EXPECT_FALSE(players[2]->Owner().ActiveSelf());
  EXPECT_FALSE(players[4]->Owner().ActiveSelf());
  EXPECT_TRUE(players[3]->Owner().ActiveSelf());
  EXPECT_FALSE(roster->AreAllAIsDead());
  const std::vector<Gravestone*> graves = FindAll<Gravestone>();
  ASSERT_EQ(graves.size(), 2u) << "one at the seat of each eliminated character";
  // Where they fell (or where a fresh scene left them, on the bottle) is not where they sat.
  const Vec3 centre = SeatPlacement::circleCentre;
  // Seats are spaced by the full seat count and not by the five in play. The pairing also expects
  // the gravestones to be found in seat order, 2 before 4.
  for (const auto& [grave, seat] : {std::pair{graves[0], 2}, std::pair{graves[1], 4}}) {
    const Vec3 expected =
        SeatPlacement::SeatPosition(centre, SeatPlacement::seatCount, seat, centre.y);
    EXPECT_LT(glm::distance(grave->GetTransform().Position(), expected), 1e-4f) << "seat " << seat;
  }
}

TEST_F(PlayerHolderTest, AllAIsDeadWhenEveryOpponentWasEliminated) {
  StartTournament(0);
  // Index 0 is the main player, who stays alive; the four opponents are 1 to 4.
  for (int i = 1; i < 5; ++i) players[static_cast<std::size_t>(i)]->Die();
  EXPECT_TRUE(roster->AreAllAIsDead());
  EXPECT_TRUE(log->Contains("Dead AI Count: 4\nRemaining: 0"));
}

// Neither a null player nor a second death of the same one may add an entry, or the ranking would
// list someone twice.
TEST_F(PlayerHolderTest, NullAndRepeatedDeathsDoNotGrowTheDead) {
  StartTournament(0);
  roster->DeactivatePlayer(nullptr);
  players[1]->Die();
  players[1]->Die();
  EXPECT_EQ(roster->DeadPlayerIndexes.size(), 1u);
}

TEST_F(PlayerHolderTest, ShooterCannotBeEliminated) {
  StartTournament(0);
  // The shooter is the one in the Hitting state. Die must then leave the roster alone and not use
  // up canDie either.
  players[3]->SetState(BasePlayer::State::Hitting);
  players[3]->Die();
  EXPECT_TRUE(roster->DeadPlayerIndexes.empty());
  EXPECT_TRUE(players[3]->canDie);
}

TEST_F(PlayerHolderTest, WonRankingPutsThePlayerFirstThenTheLastEliminated) {
  GameDataX::PlayerData::SetPlayerName("Ada");
  StartTournament(0);
  for (int i : {3, 1, 4, 2}) players[static_cast<std::size_t>(i)]->Die();
  // The last to die is on top of the stack, so deaths in the order 3, 1, 4, 2 read back as 2, 4,
  // 1, 3, with the winning player 0 placed above them.
  EXPECT_EQ(Drain(roster->GetRandomFilledDeadPlayerIndexes(true)),
            (std::vector<int>{0, 2, 4, 1, 3}));
  const auto names = Drain(roster->GetRandomFilledDeadPlayerNames(true));
  EXPECT_EQ(names.front(), "Ada");
  EXPECT_EQ(names[1], players[2]->Identity().name);
}

TEST_F(PlayerHolderTest, LostRankingDrawsTheSurvivorsAboveTheEliminated) {
  StartTournament(0);
  players[1]->Die();
  roster->DeactivatePlayer(players[0]);
  auto scripted = std::make_shared<ScriptedRandomSource>();
  scripted->PushInts({2, 0, 0});  // survivors 2, 3, 4: draw 4, then 2, then 3
  // Installed only now, so that nothing in the setup can use up the scripted numbers.
  Random::SetSource(scripted);
  // Each drawn survivor goes on top of the one before: 4, then 2, then 3 reads back as 3, 2, 4.
  // Below them come player 0, eliminated last, and player 1, eliminated first.
  EXPECT_EQ(Drain(roster->GetRandomFilledDeadPlayerIndexes(false)),
            (std::vector<int>{3, 2, 4, 0, 1}));
}

TEST_F(PlayerHolderTest, NewTournamentClearsTheDead) {
  StartTournament(0);
  players[1]->Die();
  roster->OnNewGameStart();
  EXPECT_TRUE(roster->DeadPlayerNames.empty());
  EXPECT_EQ(roster->ActivePlayers().size(), 5u);
}

}  // namespace
}  // namespace bp::test
