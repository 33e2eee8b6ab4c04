// What each round outcome counts, on a field of the main player and four AI players. Every
// counter starts away from zero, so a missing increment or reset shows.

#include "tournament/TournamentController.h"

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "gameui/UIManager.h"
#include "progress/PlayerStats.h"
#include "tournament/BottleSpinner.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"

namespace {

using Core::Statistics::PlayerStat;
using MainGame::Management::GameState;
using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;
using PlayerStats = Core::Statistics::Statistics::PlayerStats;
using Stats = GameDataX::Statistics;

// Starting values for the saved counts and the tournament's counters. A case that expects 0
// therefore proves a reset, and one that expects the constant itself proves that the counter was
// left alone.
constexpr int kRoundsPlayed = 7, kSkipped = 3, kDieCount = 1, kReviveCount = 2, kAIKills = 2;
constexpr int kShootStreak = 2, kShootingRoundStreak = 3, kRunningStreak = 4;
constexpr float kKills = 3.0f, kDeaths = 2.0f, kWins = 1.0f;
// Values of the saved shooting mode: with 0 an AI shooter's first kill ends the round, with 1 the
// round goes on.
constexpr int kSingleShot = 0, kMultiShot = 1;

// What a case needs to bring about its outcome. It is passed in by reference, so the cases can be
// plain function pointers that capture nothing.
struct RoundScene {
  TournamentController* controller = nullptr;
  MainPlayer* main = nullptr;
  std::vector<AIPlayer*> ais;
};

class TournamentControllerTest : public bp::test::RoundFixture {
 protected:
  // The statics are reset first and then given their starting values; the other way round the
  // reset would wipe them. The saved counts can be written here because the base fixture has
  // already set the store.
  TournamentControllerTest() {
    TournamentController::ResetStatics();
    LevelDataManager::ResetStatics();
    Stats::SetRoundsPlayed(kRoundsPlayed);
    Stats::SetSkippedMiniGameCount(kSkipped);
    PlayerStats::Set(PlayerStat::Kill, kKills);
    PlayerStats::Set(PlayerStat::Death, kDeaths);
    PlayerStats::Set(PlayerStat::Win, kWins);
    TournamentController::DieCount = kDieCount;
    TournamentController::ReviveCount = kReviveCount;
    TournamentController::aiKillCountPerRound = kAIKills;
    TournamentController::mainPlayerConsecutiveShootCount = kShootStreak;
    TournamentController::mainPlayerConsecutiveShootingRoundCount = kShootingRoundStreak;
    TournamentController::mainPlayerConsecutiveRunningCount = kRunningStreak;
  }
  // The counters are static and outlive the fixture, so they are cleared for whichever test runs
  // next in the process.
  ~TournamentControllerTest() override { TournamentController::ResetStatics(); }

  // The round scene of a `level` level in `phase`; the shooting mode decides single shots.
  void Round(MinigameType level, GameState phase, int shootingMode) {
    // Saved before any component is created, so whatever reads the mode during the build already
    // finds the case's value.
    GameDataX::Set(SettingsKeys::ShootingMode, shootingMode);
    // The order matters: the holder is told what to track, the services are built, the holder is
    // refreshed to pick them up, and only then is the controller created in a build of its own.
    DependencyHolder& holder = Holder<MainPlayer, PlayerHolder, MinigameManager, UIManager>();
    Build([&] {
      auto& roster = Create("Roster").AddComponent<PlayerHolder>();
      Create("LevelData").AddComponent<LevelDataManager>().data.emplace_back();
      // All nine entries hold the same minigame, so the case's level type applies whichever of
      // them is looked up.
      Create("Minigames").AddComponent<MinigameManager>().minigamesOfLevels =
          std::vector<MinigameType>(9, level);
      ui = &Create("UI").AddComponent<UIManager>();
      roundScene.main = &Create("Main").AddComponent<MainPlayer>();
      // The main player goes in first, at index 0, and the AI players follow at 1 to 4, so each
      // one's index matches its place in the roster.
      roster.PlayerInstances.emplace_back(roundScene.main);
      for (int i = 1; i <= 4; ++i) {
        auto& ai = Create("AI" + std::to_string(i)).AddComponent<AIPlayer>();
        ai.index = i;
        roster.PlayerInstances.emplace_back(&ai);
        roundScene.ais.push_back(&ai);
      }
    });
    holder.RefreshDependencies();
    Build([&] {
      roundScene.controller = &Create("Controller").AddComponent<TournamentController>();
    });
    // Set after the controller exists, so nothing done at its creation can overwrite the phase the
    // case asks for.
    BottleSpinner::state = phase;
    // The main player's state has to agree with the phase: he is the shooter when it is Hitting,
    // and otherwise a runner who can be shot.
    roundScene.main->state =
        phase == GameState::Hitting ? BasePlayer::State::Hitting : BasePlayer::State::Running;
  }

  TournamentController& Controller() const { return *roundScene.controller; }

  RoundScene roundScene;
  UIManager* ui = nullptr;
};

// Mixes two kinds of expectation. The first four numbers are added to the saved starting counts,
// while the tournament's counters are given as the final values.
struct OutcomeCase {
  const char* name;
  MinigameType level;
  GameState phase;
  int shootingMode;
  void (*decide)(RoundScene&);
  // Changes to the saved counts.
  int rounds;
  int kills;
  int deaths;
  int skipped;
  // The tournament's counters afterwards.
  int dieCount;
  int aiKills;
  int shootStreak, shootingRoundStreak, runningStreak;
  bool continuing;
};

class OutcomeTest : public TournamentControllerTest,
                    public ::testing::WithParamInterface<OutcomeCase> {};

// Runs one outcome and then checks every counter, including those it must not touch, so an outcome
// that counts too much fails as well.
TEST_P(OutcomeTest, EachOutcomeCountsWhatItShould) {
  const OutcomeCase& c = GetParam();
  Round(c.level, c.phase, c.shootingMode);
  c.decide(roundScene);
  EXPECT_EQ(Stats::RoundsPlayed(), kRoundsPlayed + c.rounds);
  EXPECT_EQ(PlayerStats::Get(PlayerStat::Kill), kKills + static_cast<float>(c.kills));
  EXPECT_EQ(PlayerStats::Get(PlayerStat::Death), kDeaths + static_cast<float>(c.deaths));
  EXPECT_EQ(Stats::SkippedMiniGameCount(), kSkipped + c.skipped);
  EXPECT_EQ(TournamentController::DieCount, c.dieCount);
  EXPECT_EQ(TournamentController::aiKillCountPerRound, c.aiKills);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootCount, c.shootStreak);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootingRoundCount, c.shootingRoundStreak);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveRunningCount, c.runningStreak);
  EXPECT_EQ(Controller().IsGameContinuing, c.continuing);
}

// The continue offer's give-up button, pressed as soon as it shows.
void DieAndGiveUp(RoundScene& s) {
  s.main->Die();
  s.controller->OnFail();
}

constexpr auto kShooting = MinigameType::Shooting;
constexpr auto kRunning = GameState::Running;
constexpr auto kHitting = GameState::Hitting;

// The golf death shows the sums: rounds go from 7 to 8, deaths from 2 to 3, skipped minigames from
// 3 to 4 and DieCount from 1 to 2, while all three streaks drop to 0. The two AI kills differ only
// in the shooting mode. With a single shot the round ends, which counts it and clears the kills to
// 0; with several shots the kills rise from 2 to 3 and no round is counted. The won and missed
// cases stay open because those calls do not close the round themselves.
INSTANTIATE_TEST_SUITE_P(
    Round, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"TheMainPlayerRunsThrough", kShooting, kRunning, kSingleShot,
                    [](RoundScene& s) { s.controller->OnRunningWon(); }, 1, 0, 0, 0, kDieCount,
                    kAIKills, kShootStreak, kShootingRoundStreak, kRunningStreak, true},
        OutcomeCase{"TheMainPlayerShootsTheLastAI", kShooting, kHitting, kSingleShot,
                    [](RoundScene& s) { s.controller->OnShootingWon(); }, 1, 1, 0, 0, kDieCount,
                    kAIKills, 0, kShootingRoundStreak, kRunningStreak, true},
        OutcomeCase{"TheMainPlayerMissesEveryone", kShooting, kHitting, kSingleShot,
                    [](RoundScene& s) { s.controller->OnShootingLost(false); }, 1, 0, 0, 0,
                    kDieCount, kAIKills, kShootStreak + 1, kShootingRoundStreak, kRunningStreak,
                    true},
        OutcomeCase{"TheMainPlayerIsShotOnAShootingLevelAndGivesUp", kShooting, kRunning,
                    kSingleShot, &DieAndGiveUp, 1, 0, 1, 0, kDieCount + 1, kAIKills, 0, 0, 0,
                    false},
        OutcomeCase{"TheMainPlayerIsShotOnAGolfLevelAndGivesUp", MinigameType::Golf, kRunning,
                    kSingleShot, &DieAndGiveUp, 1, 0, 1, 1, kDieCount + 1, kAIKills, 0, 0, 0,
                    false},
        OutcomeCase{"AnAIShooterKillsARunnerWithItsOneShot", kShooting, kRunning, kSingleShot,
                    [](RoundScene& s) { s.ais[2]->Die(); }, 1, 0, 0, 0, kDieCount, 0, kShootStreak,
                    kShootingRoundStreak, kRunningStreak, false},
        OutcomeCase{"AnAIShooterKillsARunnerAndShootsOn", kShooting, kRunning, kMultiShot,
                    [](RoundScene& s) { s.ais[2]->Die(); }, 0, 0, 0, 0, kDieCount, kAIKills + 1,
                    kShootStreak, kShootingRoundStreak, kRunningStreak, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The scene's UI has no continue panel, so nobody can take up or decline the offer. The round
// stops at once, but the death is counted only when the delay has run out.
TEST_F(TournamentControllerTest, WithNoContinuePanelTheDeathIsFinalASecondLater) {
  Round(kShooting, kRunning, kSingleShot);
  roundScene.main->Die();
  EXPECT_FALSE(Controller().IsGameContinuing);
  EXPECT_EQ(TournamentController::DieCount, kDieCount) << "the offer comes first";
  // A little more than the delay, so the check does not hang on the exact frame.
  Step(70);
  EXPECT_EQ(TournamentController::DieCount, kDieCount + 1);
  EXPECT_EQ(PlayerStats::Get(PlayerStat::Death), kDeaths + 1.0f);
}

// A win raises the games won from 4 to 5 and the win stat from 1 to 2. All the other counters
// checked here started above zero, so each 0 below is a real reset.
TEST_F(TournamentControllerTest, AWonTournamentClearsTheDeathsRevivesAndStreaks) {
  Round(kShooting, kHitting, kSingleShot);
  Stats::SetGamesWon(4);
  Controller().OnTournamentWon();
  EXPECT_TRUE(TournamentController::isWon);
  EXPECT_EQ(Stats::GamesWon(), 5);
  EXPECT_EQ(PlayerStats::Get(PlayerStat::Win), kWins + 1.0f);
  EXPECT_EQ(TournamentController::ReviveCount, 0);
  EXPECT_EQ(TournamentController::DieCount, 0);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootCount, 0);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveShootingRoundCount, 0);
  EXPECT_EQ(TournamentController::mainPlayerConsecutiveRunningCount, 0);
}

// Ends the round twice, first with the usual delay and then with none. The countdown listener must
// fire for the first call only, while the AI kills fall from 2 to 0.
TEST_F(TournamentControllerTest, TheRoundEndClearsTheAIKillsAndCountsDownOnlyBeforeAReload) {
  Round(kShooting, kRunning, kMultiShot);
  int countdowns = 0;
  ui->countdownStarted.AddListener([&] { ++countdowns; });
  Controller().EndTheRound(TournamentController::kRoundEndDelay);
  EXPECT_EQ(TournamentController::aiKillCountPerRound, 0);
  EXPECT_FALSE(Controller().IsGameContinuing);
  EXPECT_EQ(countdowns, 1);

  // Opened again by hand, so that the second call meets a running round and not one already
  // closed. The listener's total then stays at 1 because of the zero delay.
  Controller().IsGameContinuing = true;
  Controller().EndTheRound(0.0f);
  EXPECT_EQ(countdowns, 1) << "no countdown before an immediate reload";
}

}  // namespace
