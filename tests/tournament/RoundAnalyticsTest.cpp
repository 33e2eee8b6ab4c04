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

struct SpinCase {
  const char* name;
  GameState spinState;
  Names sent;  // in name order
};

class RoundAnalyticsTest : public bp::test::RecordedRoundFixture,
                           public ::testing::WithParamInterface<SpinCase> {
 protected:
  RoundAnalyticsTest() {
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
  ~RoundAnalyticsTest() override { reports.Disconnect(); }

  Names SentNames() const {
    Names names;
    for (const auto& [name, parameters] : social->events) names.push_back(name);
    std::ranges::sort(names);
    return names;
  }

  std::shared_ptr<bp::test::RecordingSocial> social = std::make_shared<bp::test::RecordingSocial>();
  RoundAnalytics reports{cycle};
};

TEST_P(RoundAnalyticsTest, OnlyTheStartEventsGoOutWhileTheBottleSpins) {
  cycle.facts.spinState = GetParam().spinState;
  reports.SendLevelStarted();
  reports.SendGameStarted();
  reports.SendLevelCompleted(false);
  reports.SendLevelFailed(false);
  reports.SendGameCompleted();
  reports.SendGameFailed();
  reports.SendOfferClick(&EventsAndAnalytics::LogClickedReviveEvent);
  Step();
  EXPECT_EQ(SentNames(), GetParam().sent);
}

const Names kStarts{"game_start", "level_start"};
const Names kAll{"clicked_resurrect_button", "game_complete", "game_fail",  "game_start",
                 "level_complete",           "level_fail",    "level_start"};

INSTANTIATE_TEST_SUITE_P(Round, RoundAnalyticsTest,
                         ::testing::Values(SpinCase{"BottleSpin", GameState::BottleSpin, kStarts},
                                           SpinCase{"Running", GameState::Running, kAll},
                                           SpinCase{"Hitting", GameState::Hitting, kAll}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
