// The round's reports on recording sinks: what goes out while the bottle spins and what waits
// for the round to be played.

#include "tournament/RoundAnalytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RecordingRoundCycle.h"
#include "support/RecordingServices.h"

namespace {

using MainGame::Management::GameState;
using Names = std::vector<std::string>;

// The state the bottle landed on, or is still in, and the events that must have reached the social
// sink after all seven sends.
struct SpinCase {
  const char* name;
  GameState spinState;
  Names sent;  // in name order
};

// Wires the reports to an analytics component whose two sinks only record. The holder is refreshed
// once that component exists and before the reports connect, so that they find it.
class RoundReportsFixture : public bp::test::RecordedRoundFixture {
 protected:
  RoundReportsFixture() {
    DependencyHolder& holder = Holder<EventsAndAnalytics>();
    Build([&] {
      auto& events = Create("Analytics").AddComponent<EventsAndAnalytics>();
      events.analytics = std::make_shared<bp::test::RecordingAnalytics>();
      events.social = social;
    });
    holder.RefreshDependencies();
    // The social SDK is up: the start events go out one frame later.
    social->initialized = true;
    reports.Connect(holder);
  }
  ~RoundReportsFixture() override { reports.Disconnect(); }

  // Sorted because the start events arrive a frame after the others, so the order of arrival is
  // not the order of the calls.
  Names SentNames() const {
    Names names;
    for (const auto& [name, parameters] : social->events) names.push_back(name);
    std::ranges::sort(names);
    return names;
  }

  // Shared with the analytics component, which lets the tests read what it sent. Members are
  // initialised before the constructor body runs, so the component is never given an empty
  // pointer.
  std::shared_ptr<bp::test::RecordingSocial> social = std::make_shared<bp::test::RecordingSocial>();
  RoundAnalytics reports{cycle};
};

class RoundAnalyticsTest : public RoundReportsFixture,
                           public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RoundAnalyticsTest, OnlyTheStartEventsGoOutWhileTheBottleSpins) {
  cycle.facts.spinState = GetParam().spinState;
  reports.SendLevelStarted();
  reports.SendGameStarted();
  reports.SendLevelCompleted(false);
  reports.SendLevelFailed(false);
  reports.SendGameCompleted();
  reports.SendGameFailed();
  reports.SendOfferClick(&EventsAndAnalytics::LogClickedReviveEvent);
  // Without this frame the two start events would still be waiting and would be missing from the
  // list.
  Step();
  EXPECT_EQ(SentNames(), GetParam().sent);
}

// Both lists must stay in alphabetical order, since they are compared whole with the sorted names.
const Names kStarts{"game_start", "level_start"};
const Names kAll{"clicked_resurrect_button", "game_complete", "game_fail",  "game_start",
                 "level_complete",           "level_fail",    "level_start"};

INSTANTIATE_TEST_SUITE_P(Round, RoundAnalyticsTest,
                         ::testing::Values(SpinCase{"BottleSpin", GameState::BottleSpin, kStarts},
                                           SpinCase{"Running", GameState::Running, kAll},
                                           SpinCase{"Hitting", GameState::Hitting, kAll}),
                         [](const auto& info) { return std::string(info.param.name); });

// One report, sent with a given number of shots on record, and the miss count it must carry.
struct MissCase {
  const char* name;
  GameState spinState;
  int shots;
  void (*send)(const RoundAnalytics&);
  int missed;
};

class MissCountTest : public RoundReportsFixture, public ::testing::WithParamInterface<MissCase> {};

// While the main player shoots, a win takes the winning shot off the count, so 3 shots give 2
// misses; a loss keeps all 3. A win without a shot stays at 0 and does not fall to -1. While he
// runs, the shots on record are not his, and 3 of them count as 0.
TEST_P(MissCountTest, CountsTheMainPlayersShotsButTheOneThatWon) {
  const MissCase& c = GetParam();
  cycle.facts.spinState = c.spinState;
  cycle.facts.shotCount = c.shots;
  c.send(reports);
  Step();
  // Has to stop the test when it fails, because the next line reads the first event.
  ASSERT_EQ(social->events.size(), 1u);
  const auto& parameters = social->events.front().second;
  const auto miss = std::ranges::find_if(
      parameters, [](const auto& parameter) { return parameter.name == "miss_count"; });
  ASSERT_NE(miss, parameters.end());
  // The value must be held as a 32-bit integer; std::get throws on any other type.
  EXPECT_EQ(std::get<std::int32_t>(miss->value), c.missed);
}

// These small functions give the four reports one signature, so a case can hold any of them as a
// plain pointer.
void Completed(const RoundAnalytics& r) {
  r.SendLevelCompleted(false);
}
void Failed(const RoundAnalytics& r) {
  r.SendLevelFailed(false);
}
void GameCompleted(const RoundAnalytics& r) {
  r.SendGameCompleted();
}
void GameFailed(const RoundAnalytics& r) {
  r.SendGameFailed();
}

INSTANTIATE_TEST_SUITE_P(
    Round, MissCountTest,
    ::testing::Values(MissCase{"LevelWon", GameState::Hitting, 3, Completed, 2},
                      MissCase{"LevelLost", GameState::Hitting, 3, Failed, 3},
                      MissCase{"GameWon", GameState::Hitting, 2, GameCompleted, 1},
                      MissCase{"GameLost", GameState::Hitting, 2, GameFailed, 2},
                      MissCase{"WonWithoutAShotOfHisOwn", GameState::Hitting, 0, Completed, 0},
                      MissCase{"RunnerWon", GameState::Running, 3, Completed, 0},
                      MissCase{"RunnerLost", GameState::Running, 3, Failed, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
