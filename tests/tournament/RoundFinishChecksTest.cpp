// The finish checks against a round cycle that records what they ask of it: who decides a
// round, and that nothing decides it twice.

#include "tournament/RoundFinishChecks.h"

#include <gtest/gtest.h>

#include <optional>

#include "RecordingRoundCycle.h"
#include "characters/AIPlayer.h"
#include "characters/MainPlayer.h"
#include "tournament/RoundAnalytics.h"

namespace {

using MainGame::Management::GameState;
using Calls = std::vector<std::string>;

// A shot round of the main player and four runners; no level data, so several shots.
class RoundFinishChecksTest : public bp::test::RecordedRoundFixture {
 protected:
  RoundFinishChecksTest() {
    DependencyHolder& holder = Holder<MainPlayer>();
    Build([&] {
      cycle.active.push_back(&Create("Main").AddComponent<MainPlayer>());
      for (int i = 1; i <= 4; ++i) {
        auto& ai = Create("AI" + std::to_string(i)).AddComponent<AIPlayer>();
        runners.push_back(&ai);
        cycle.active.push_back(&ai);
      }
    });
    holder.RefreshDependencies();
    checks.emplace(cycle, analytics, *host);
    checks->Connect(holder);
    cycle.facts.spinState = GameState::Hitting;
  }

  // A runner shot and gone from the roster, as a dying AI player reports itself.
  void Kill(std::size_t runner) {
    std::erase(cycle.active, runners[runner]);
    cycle.calls.clear();
    checks->OnAIDied(*runners[runner]);
  }

  RoundAnalytics analytics{cycle};
  std::optional<RoundFinishChecks> checks;
  std::vector<AIPlayer*> runners;
};

TEST_F(RoundFinishChecksTest, TheLastKillDecidesTheRoundAndALaterOneChangesNothing) {
  for (std::size_t i = 0; i < 3; ++i) {
    Kill(i);
    EXPECT_EQ(cycle.calls, Calls{"CountMainPlayerKill"}) << "kill " << i + 1 << " goes on";
  }
  Kill(3);
  EXPECT_EQ(cycle.calls, (Calls{"CountMainPlayerKill", "OnShootingWon", "EndTheRound(3)"}));
  EXPECT_EQ(cycle.diedAICount, 4);

  cycle.calls.clear();
  checks->OnAIDied(*runners[0]);
  checks->OnFinishCrossed();
  checks->NoOneShot();
  EXPECT_EQ(cycle.calls, Calls{});
  EXPECT_EQ(cycle.diedAICount, 4);
}

TEST_F(RoundFinishChecksTest, AnAIShootersKillCountsAndTheRoundGoesOn) {
  cycle.facts.spinState = GameState::Running;
  Kill(1);
  EXPECT_EQ(cycle.calls, Calls{"CountAIShooterKill"});
  EXPECT_TRUE(cycle.IsGameContinuing);
}

struct CrossingCase {
  const char* name;
  int crossed;         // of the four runners
  int kills;           // before the crossings
  bool byTheWatchdog;  // seen by the finish check's polls, not reported by the finish line
  Calls calls;         // once the crossings are in
};

class CrossingTest : public RoundFinishChecksTest,
                     public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, AShotRoundEndsOnceEveryRunnerLeftIsThrough) {
  const CrossingCase& c = GetParam();
  for (int i = 0; i < c.kills; ++i) Kill(3 - static_cast<std::size_t>(i));
  cycle.calls.clear();
  for (int i = 0; i < c.crossed; ++i) {
    AIPlayer& runner = *runners[static_cast<std::size_t>(i)];
    if (c.byTheWatchdog) {
      runner.OnFinishCrossed();
    } else {
      checks->OnFinishCrossed();
    }
  }
  if (c.byTheWatchdog) {
    checks->StartTheFinishCheck();
    Step(60 * 4);
  }
  EXPECT_EQ(cycle.calls, c.calls);
  EXPECT_EQ(cycle.IsGameContinuing, c.calls.empty());
}

const Calls kMissed{"EndTheRound(3)", "OnShootingLost(missed)"};
const Calls kWon{"EndTheRound(3)", "OnShootingWon"};

INSTANTIATE_TEST_SUITE_P(Round, CrossingTest,
                         ::testing::Values(CrossingCase{"ThreeOfFourReported", 3, 0, false, {}},
                                           CrossingCase{"AllFourReported", 4, 0, false, kMissed},
                                           CrossingCase{"ThreeOfFourPolled", 3, 0, true, {}},
                                           CrossingCase{"AllFourPolled", 4, 0, true, kMissed},
                                           CrossingCase{"TwoShotAndTwoReported", 2, 2, false, kWon},
                                           CrossingCase{"TwoShotAndTwoPolled", 2, 2, true, kWon}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
