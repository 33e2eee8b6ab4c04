// Whole tournaments through the real scenes.

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "ScenarioFixture.h"
#include "content/hud/HudPanels.h"
#include "core/ReferencePoints.h"
#include "core/SceneLoader.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/text/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"
#include "progress/PlayerStats.h"
#include "tournament/MapManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/ProgressManager.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

using Core::Statistics::PlayerStat;
using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;
using Stats = GameDataX::Statistics;
using PlayerStats = Core::Statistics::Statistics::PlayerStats;

// The suite adds nothing to the base fixture. Googletest constructs a new fixture object for each
// test, so no test can rely on members set by another.
class TournamentScenarioTest : public ScenarioFixture {};

TEST_F(TournamentScenarioTest, AFreshStoreStartsAtTheMenuWithTheMapBuilt) {
  StartGame();
  EXPECT_EQ(TournamentController::Round, 0);
  ASSERT_NE(MapManager::Instance()->CurrentMap(), nullptr);
  // The saved data's current map is the one built, for analytics and the AI.
  EXPECT_EQ(GameDataX::PlayerData::CurrentMap.get(), MapManager::Instance()->CurrentMap());
  EXPECT_NE(ReferencePoints::finishLine.Get(), nullptr);
  // The main player and the four AI players, all seated before Play is pressed.
  EXPECT_EQ(PlayerHolder::Instance()->ActivePlayers().size(), 5u);
  EXPECT_TRUE(social->events.empty());
  EXPECT_EQ(Stats::GamesStarted(), 0);
}

TEST_F(TournamentScenarioTest, TheFirstRoundSpinsByItselfOntoTheMainPlayer) {
  StartGame();
  // What the last tournament left behind.
  TournamentController::SkippedInfAmmoEndGame = true;
  TournamentController::headshotCount = 3;
  TournamentController::headshotBonusGainedDuringLevel = 5;
  PressPlay();
  EXPECT_EQ(TournamentController::Round, 1);
  EXPECT_FALSE(TournamentController::SkippedInfAmmoEndGame) << "a new tournament's offer";
  EXPECT_EQ(TournamentController::headshotCount, 0);
  EXPECT_EQ(TournamentController::headshotBonusGainedDuringLevel, 0);
  // The start events wait a frame for the social SDK.
  Step();
  // The game started before GamesStarted was counted, then the level.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"game_start", "level_start"}));
  EXPECT_EQ(LastParameter("game_start", "game_start_count"), 0.0);
  EXPECT_EQ(LastParameter("level_start", "level"), 1001.0);
  EXPECT_EQ(Stats::GamesStarted(), 1);

  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  // The bottle stopped pointing at the shooter.
  const Transform& bottle = ReferencePoints::bottle->GetTransform();
  Vec3 toShooter = Player().GetTransform().Position() - bottle.Position();
  toShooter.y = 0.0f;
  EXPECT_LT(Angle(toShooter, bottle.Forward()), 2.0f);
}

// Every character of the field, the main player first.
std::vector<BasePlayer*> Field(MainPlayer& player, const std::vector<AIPlayer*>& ais) {
  // The list holds plain pointers and keeps nobody alive, so use it only while the scene that owns
  // the characters is loaded.
  std::vector<BasePlayer*> field{&player};
  field.insert(field.end(), ais.begin(), ais.end());
  return field;
}

// Whether anything of the character's label draws, its backing included.
bool LabelDrawn(const BasePlayer& character) {
  // The search starts from the canvases the UI service reports and checks which of them sit under
  // the character. A canvas other than the one holding nameText therefore counts too, while one
  // that is not anchored in the world does not.
  const std::vector<ui::Canvas*> drawn = ui::Ui().Canvases();
  return std::any_of(drawn.begin(), drawn.end(), [&](const ui::Canvas* canvas) {
    return canvas->IsWorldAnchored() &&
           canvas->Owner().GetTransform().IsChildOf(character.GetTransform());
  });
}

// Stricter than LabelDrawn: the text must exist and be active as well. A false result here does
// not prove that nothing is drawn, which is why the tests for hidden names call LabelDrawn
// directly.
bool NameShown(const BasePlayer& character) {
  const ui::Text* label = character.nameText.Get();
  return label && label->Owner().ActiveInHierarchy() && LabelDrawn(character);
}

TEST_F(TournamentScenarioTest, NamesFloatOverTheFieldFromPlayUntilTheRoundBegins) {
  StartGame();
  const std::vector<BasePlayer*> field = Field(Player(), ActiveAIs());
  for (const BasePlayer* character : field) EXPECT_FALSE(LabelDrawn(*character));
  PressPlay();
  // Not in the menu's wide view, where they would crowd each other: once it has gone.
  for (const BasePlayer* character : field) EXPECT_FALSE(NameShown(*character));
  ASSERT_TRUE(StepUntil([&] { return NameShown(*field.front()); }, 3.0));
  for (const BasePlayer* character : field) {
    ASSERT_TRUE(NameShown(*character)) << character->Identity().name;
    EXPECT_EQ(character->nameText->GetText().rfind(character->Identity().name, 0), 0u);
  }
  WaitForRoundPhase();
  for (const BasePlayer* character : field) EXPECT_FALSE(LabelDrawn(*character));
}

struct StoredNameCase {
  const char* what;
  std::string stored;
  std::string shown;
};

class StoredNameTest : public ScenarioFixture,
                       public ::testing::WithParamInterface<StoredNameCase> {};

// A name from the store is drawn as it stands, markup and all, and no longer than a tag
// holds; the store keeps it whole.
TEST_P(StoredNameTest, IsDrawnLiterallyAndCut) {
  GameDataX::PlayerData::SetPlayerName(GetParam().stored);
  StartGame();
  PressPlay();
  const ui::Text* label = Player().nameText.Get();
  ASSERT_NE(label, nullptr);
  const text::RichText drawn = text::ParseRichText(label->GetText());
  EXPECT_EQ(drawn.PlainText(), GetParam().shown);
  for (const text::TextRun& run : drawn.runs) EXPECT_LT(run.style.size, 100.0f) << run.text;
  EXPECT_EQ(store.GetString("playerName"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StoredNameTest,
    ::testing::Values(StoredNameCase{"Size", "<size=999>Big", "<size=999>Big"},
                      StoredNameCase{"Colour", "<color=red>Ann", "<color=red>Ann"},
                      StoredNameCase{"Megabyte", std::string(1 << 20, 'x'), std::string(20, 'x')}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TournamentScenarioTest, KillingEveryAIOverSeveralRoundsWinsTheTournament) {
  StartGame();
  PressPlay();
  int kills = 0;
  int rounds = 0;
  // Each pass plays one round. The cap of 12 ends the test if rounds stop producing kills, and the
  // kill count after the loop then fails.
  for (int round = 0; round < 12 && !ActiveAIs().empty(); ++round) {
    const GameState phase = WaitForRoundPhase();
    ++rounds;
    // An AI holds the gun in this phase. Disarming it leaves the round to be decided by the Die()
    // call below or, when no AI is left to run, by the main player reaching the finish.
    if (phase == GameState::Running) DisarmTheShooter();
    AIPlayer* victim = Runner();
    if (!victim) {
      // The last AI player shoots: the main player survives by running through the finish.
      ASSERT_EQ(phase, GameState::Running);
      ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }));
      EXPECT_FALSE(Player().canDie);
    } else {
      const std::string name = victim->Identity().name;
      const std::size_t before = ActiveAIs().size();
      victim->Die();
      ++kills;
      // Die() takes the victim off the active list within the call, with no frame stepped in
      // between.
      EXPECT_EQ(ActiveAIs().size(), before - 1);
      // The kill that empties the field wins the tournament, so no next round follows and waiting
      // for a reload here would fail.
      if (ActiveAIs().empty()) break;
    }
    ASSERT_TRUE(WaitForReload());
    // The eliminated sit out the next round, hidden behind gravestones.
    EXPECT_EQ(ActiveAIs().size(), 4u - static_cast<std::size_t>(kills));
    EXPECT_EQ(FindAll<AIPlayer>().size(), ActiveAIs().size());
  }
  EXPECT_EQ(kills, 4);
  EXPECT_TRUE(TournamentController::isWon);
  EXPECT_EQ(Stats::GamesWon(), 1);
  EXPECT_EQ(Stats::GamesFinished(), 1);
  EXPECT_EQ(Stats::RoundsPlayed(), rounds) << "every decided round counts once";
  EXPECT_EQ(PlayerStats::Get(PlayerStat::Win), 1.0f);
  EXPECT_EQ(TournamentController::ReviveCount, 0);
  // Four AI deaths leave this at 0. It is the main player's final failure that raises it, as
  // AFinalFailureLosesTheTournament checks.
  EXPECT_EQ(TournamentController::DieCount, 0);
  EXPECT_EQ(CountOf("game_complete"), 1);
  EXPECT_EQ(LastParameter("game_complete", "game_win_count"), 1.0);
  // The round that ended the tournament counts its end once.
  EXPECT_EQ(LastParameter("level_complete", "game_win_count"), 1.0);
  EXPECT_EQ(LastParameter("level_complete", "game_finish_count"), 1.0);

  // The leaderboard ranks the winner first, then the eliminated from the last to the first.
  const auto ranking = PlayerHolder::Instance()->GetRandomFilledDeadPlayerNames(true);
  EXPECT_EQ(ranking.top(), GameDataX::PlayerData::PlayerName());
  EXPECT_EQ(ranking.size(), 5u);
  ASSERT_TRUE(WaitForMenu());
  EXPECT_EQ(TournamentController::Round, 0);
}

TEST_F(TournamentScenarioTest, AFinalFailureLosesTheTournament) {
  StartGame();
  PressPlay();
  ASSERT_TRUE(PlayUntilAnAIShoots());
  // Read only now, because reaching a round where an AI shoots may have taken earlier rounds,
  // which count as well.
  const int roundsBefore = Stats::RoundsPlayed();
  Player().Die();
  EXPECT_FALSE(Controller().IsGameContinuing);
  // The death stops the round at once, but the loss is checked only after the offered continue has
  // been turned down.
  ASSERT_TRUE(GiveUpTheContinue());
  EXPECT_EQ(TournamentController::DieCount, 1);
  EXPECT_EQ(Stats::GamesLost(), 1);
  EXPECT_EQ(Stats::RestartCount(), 1);
  EXPECT_EQ(Stats::RoundsPlayed(), roundsBefore + 1);
  EXPECT_EQ(Stats::GamesWon(), 0);
  EXPECT_FALSE(TournamentController::isWon);
  EXPECT_EQ(CountOf("game_fail"), 1);
  EXPECT_EQ(LastParameter("level_fail", "game_finish_count"), 1.0);
  // The main player is out of the field.
  const auto active = PlayerHolder::Instance()->ActivePlayers();
  EXPECT_EQ(std::count(active.begin(), active.end(), &Player()), 0);

  ASSERT_TRUE(WaitForMenu());
  // The first loss of the device reloaded without an interstitial, once.
  EXPECT_TRUE(GameDataX::Has(SettingsKeys::IsFirstDieClaimed));
}

TEST_F(TournamentScenarioTest, RunnersThroughTheFinishWithoutAKillLoseTheShootingRound) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  // The runners run the course into the finish volume by themselves.
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }));
  EXPECT_EQ(Controller().crossedCount, 4);
  // The lost round leaves this at 1, whereas the round won in
  // TwoKilledAndTwoThroughTheFinishWinTheRound leaves it at 0.
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootCount, 1);
  EXPECT_EQ(Stats::RoundsPlayed(), 1);
  EXPECT_EQ(CountOf("level_fail"), 1);
  ASSERT_TRUE(WaitForReload());
  EXPECT_EQ(TournamentController::Round, 2);
  // Crossing the finish eliminates nobody, so all four are back for round two.
  EXPECT_EQ(ActiveAIs().size(), 4u);
}

TEST_F(TournamentScenarioTest, ADecidingEventAfterTheRoundWasDecidedChangesNothing) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  // ShootingMode is not set in this test, and one kill is enough to decide the round. With the
  // mode at 1 the round would go on.
  Runner()->Die();
  ASSERT_FALSE(Controller().IsGameContinuing);
  const auto events = EventNames();
  const int rounds = Stats::RoundsPlayed();
  const int kills = Controller().diedAICount;

  // Three AI players are still alive after the first kill, so there is another runner to take. The
  // reference is kept because its index is compared with the roster after the death.
  AIPlayer& late = *Runner();
  late.Die();
  Controller().NoOneShot();
  EXPECT_EQ(EventNames(), events);
  EXPECT_EQ(Stats::RoundsPlayed(), rounds);
  // The round's own count stays at the single kill that decided it, even though a second AI has
  // died since.
  EXPECT_EQ(Controller().diedAICount, kills);
  // The roster still records the death.
  EXPECT_EQ(PlayerHolder::Instance()->DeadPlayerIndexes.top(), late.index);
  ASSERT_TRUE(WaitForReload());
  EXPECT_EQ(TournamentController::Round, 2);
}

}  // namespace
}  // namespace bp::test

namespace bp::test {
namespace {

class MultiShotScenarioTest : public ScenarioFixture {
 protected:
  // The mode is stored before the test body calls StartGame, so the game starts with it already in
  // place.
  MultiShotScenarioTest() { GameDataX::Set(SettingsKeys::ShootingMode, 1); }
};

TEST_F(MultiShotScenarioTest, TheRoundGoesOnUntilTheLastAIIsKilled) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  // All three die without a frame between them. Each death removes a runner from the choice, so
  // Runner() returns a different one each time and 4 - 3 = 1 remains.
  for (int kill = 0; kill < 3; ++kill) Runner()->Die();
  EXPECT_TRUE(Controller().IsGameContinuing);
  EXPECT_EQ(Controller().RemainingAI(), 1);
  // Despite its name, this reaches 3 within a single round, one for each kill.
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootingRoundCount, 3);

  Runner()->Die();
  EXPECT_FALSE(Controller().IsGameContinuing);
  // The main player is the last one standing: the tournament is won, no round reload.
  EXPECT_TRUE(TournamentController::isWon);
  EXPECT_EQ(Stats::GamesWon(), 1);
  EXPECT_FALSE(Core::SceneManagement::SceneLoader::Instance()->IsTransitioning());
  ASSERT_TRUE(WaitForMenu());
}

TEST_F(MultiShotScenarioTest, TwoKilledAndTwoThroughTheFinishWinTheRound) {
  StartGame();
  PressPlay();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting);
  Runner()->Die();
  Runner()->Die();
  // The two survivors run the course by themselves, and the round is decided once nobody is left
  // to wait for: two dead and two across.
  ASSERT_TRUE(StepUntil([&] { return !Controller().IsGameContinuing; }));
  EXPECT_EQ(Controller().diedAICount, 2);
  EXPECT_EQ(CountOf("level_complete"), 1);
  EXPECT_EQ(CountOf("level_fail"), 0);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootCount, 0);
  EXPECT_EQ(Stats::RoundsPlayed(), 1);
  EXPECT_FALSE(TournamentController::isWon);
  ASSERT_TRUE(WaitForReload());
  // Only the two killed are missing from the next round; the two who crossed return.
  EXPECT_EQ(ActiveAIs().size(), 2u);
}

// The menu announces a ball level with its poster and prize; a shooting level has none.
TEST_F(TournamentScenarioTest, TheMenuShowsThePosterOfTheBallLevelComing) {
  constexpr int kFootballGamesWon = 8;
  Stats::SetGamesWon(kFootballGamesWon);
  StartGame();
  ASSERT_EQ(MinigameManager::Instance()->CurrentMinigameFromData(), MinigameType::FootballKicking);
  const UIManager& ui = *UIManager::Instance();
  ASSERT_EQ(ui.posters.size(), 3u) << "football, golf and pilates";
  for (const auto& [kind, poster] : ui.posters) {
    ASSERT_NE(poster.Get(), nullptr);
    EXPECT_EQ(poster->ActiveSelf(), kind == MinigameType::FootballKicking) << ToString(kind);
  }
  const auto& poster =
      *ui.posters.at(MinigameType::FootballKicking)->GetComponent<content::hud::MinigamePoster>();
  EXPECT_EQ(poster.name, "FOOTBALL");
  const int prize = ProgressManager::Instance()->GetReward(kFootballGamesWon).moneyAmount;
  EXPECT_EQ(poster.prizeText->GetText(), fmt::format("+{}", prize));
}

TEST_F(TournamentScenarioTest, AShootingLevelShowsNoPoster) {
  StartGame();
  ASSERT_EQ(MinigameManager::Instance()->CurrentMinigameFromData(), MinigameType::Shooting);
  const UIManager& ui = *UIManager::Instance();
  ASSERT_FALSE(ui.posters.empty());
  for (const auto& [kind, poster] : ui.posters) {
    ASSERT_NE(poster.Get(), nullptr);
    EXPECT_FALSE(poster->ActiveSelf()) << ToString(kind);
  }
}

}  // namespace
}  // namespace bp::test
