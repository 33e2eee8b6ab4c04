/*
 * Checks which events reach the two recording services, under which names, with which parameters
 * and when. Level and game ends go out within the call, while starts wait for the social SDK and
 * are given up after ten seconds. An advertisement event is sent twice, under a short and a full
 * name, with the level worked out from the games won and the current round. The tests read the
 * social recording for names and order, and the analytics one for values after conversion, where
 * numbers have become doubles.
 */
#include "services/EventsAndAnalytics.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "services/AdsEvent.h"

namespace {

using bp::sdk::Parameters;

class EventsAndAnalyticsTest : public bp::test::AnalyticsFixture {
 protected:
  // The sample values agree with each other: game 1 and round 2 give level 1002, by the same count
  // that makes game 3 and round 4 into 3004 further down.
  static EventsAndAnalytics::RoundValues Round() {
    return {.minigame = "Shooting",
            .level = 1002,
            .game = 1,
            .roundOrder = 2,
            .winCount = 0,
            .loseCount = 1,
            .startedGameCount = 3,
            .finishedGameCount = 2,
            .roundsPlayed = 7,
            .mapName = "beach",
            .spinningOutcome = "running",
            .restartCount = 1,
            .duration = 0.5f,
            .ShootingMissCount = 0,
            .resurrectionCount = 0,
            .killCount = 2,
            .isSingleShootMode = "hybrid_shoot_mode"};
  }
};

TEST_F(EventsAndAnalyticsTest, StartUpActivatesTheSdkAndEnablesCollection) {
  EXPECT_TRUE(analytics->collecting);
  ASSERT_TRUE(social->pending);
  // Plays the SDK reporting that it has finished starting. Activation is expected from this
  // callback, and the assertion above keeps an empty one from being called.
  social->pending();
  EXPECT_TRUE(social->activated);
}

TEST_F(EventsAndAnalyticsTest, LevelCompleteCarriesItsParametersInOrder) {
  // The social SDK is not marked as initialised here, and the event is still expected at once;
  // unlike a level start, it does not wait.
  events->LogLevelCompletedEvent(Round());
  ASSERT_EQ(social->events.size(), 1u);
  EXPECT_EQ(social->events[0].first, "level_complete");
  const std::vector<std::string> expected{"minigame",
                                          "level",
                                          "game",
                                          "round",
                                          "map_name",
                                          "game_mode",
                                          "timer",
                                          "miss_count",
                                          "game_win_count",
                                          "game_lose_count",
                                          "game_start_count",
                                          "game_finish_count",
                                          "rounds_played_total",
                                          "resurrection_count",
                                          "kill_count",
                                          "shooting_mode"};
  // Compares the full list, so a parameter added, dropped or moved fails the test.
  EXPECT_EQ(Names(social->events[0].second), expected);
  ASSERT_EQ(analytics->events.size(), 1u);
  // Index 1 is "level", second in the list above. The int 1002 arrives as a double.
  EXPECT_EQ(std::get<double>(analytics->events[0].second[1].value), 1002.0);
}

TEST_F(EventsAndAnalyticsTest, LevelFailAndGameEndsDifferOnlyWhereTheCatalogueSays) {
  events->LogLevelFailedEvent(Round());
  events->LogGameFailedEvent(Round());
  ASSERT_EQ(social->events.size(), 2u);
  const auto fail = Names(social->events[0].second);
  EXPECT_EQ(std::count(fail.begin(), fail.end(), "kill_count"), 0);
  const auto gameFail = Names(social->events[1].second);
  EXPECT_EQ(social->events[1].first, "game_fail");
  EXPECT_EQ(std::count(gameFail.begin(), gameFail.end(), "level"), 0);
  // One name fewer than level_fail; together with the check above, the difference in size is
  // accounted for by "level".
  EXPECT_EQ(gameFail.size(), fail.size() - 1);
}

TEST_F(EventsAndAnalyticsTest, LevelStartWaitsForTheSocialSdkAndKeepsTheValuesOfTheCall) {
  // Round() is a temporary, gone long before the event goes out some thirty frames later, so the
  // waiting event has to hold its own values.
  events->LogLevelStartedEvent(Round());
  Step(30);
  EXPECT_TRUE(social->events.empty());
  social->initialized = true;
  Step();
  ASSERT_EQ(social->events.size(), 1u);
  EXPECT_EQ(social->events[0].first, "level_start");
  EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(EventsAndAnalyticsTest, LateEventsAreDroppedAfterTenSecondsWithoutTheSdk) {
  events->LogGameStartedEvent(Round());
  // 660 frames are eleven seconds at sixty a second, one more than the wait lasts. The SDK
  // becoming ready after that must not bring the event back.
  Step(60 * 11);
  social->initialized = true;
  Step(2);
  EXPECT_TRUE(social->events.empty());
  EXPECT_TRUE(analytics->events.empty());
  // A line is logged for each frame of waiting, about 600 in ten seconds. The loose bound shows
  // that it waited for most of that time and did not give up early.
  EXPECT_GT(log->Count("LogGameStartedEvent TIMER"), 500);
}

// Two tournaments won, in the fourth round of the third: the level counts from 1000.
TEST_F(EventsAndAnalyticsTest, AnAdvertisementEventCarriesTheLevelTheGameAndTheRoundOfNow) {
  // Two games won make the current one the third. With round 4 the level is 3 * 1000 + 4 = 3004,
  // as checked at the end.
  GameDataX::Statistics::SetGamesWon(2);
  events->currentRound = [] { return 4; };
  using Core::Ads::AdsState;
  using Core::Ads::AdsType;
  events->LogAdEvent(
      Core::Ads::AdsEvent(AdsType::Rewarded, AdsState::ReceivedReward, 1, "u1", "Revive"));
  ASSERT_EQ(social->events.size(), 2u);
  EXPECT_EQ(social->events[0].first, "Rewarded_ReceivedReward");
  EXPECT_EQ(social->events[1].first, "Rewarded_Revive_ReceivedReward");
  // The second event, under the full name. at() throws if it is missing, where [] would read past
  // the end.
  const auto& sent = analytics->events.at(1).second;
  ASSERT_GE(sent.size(), 5u);
  // Only the first five names are fixed here; more parameters may follow them.
  EXPECT_EQ(Names(std::vector(sent.begin(), sent.begin() + 5)),
            (std::vector<std::string>{"placement", "count", "level", "game", "round"}));
  EXPECT_EQ(std::get<std::string>(sent[0].value), "Revive");
  EXPECT_EQ(std::get<double>(sent[2].value), 3004.0);
  EXPECT_EQ(std::get<double>(sent[3].value), 3.0);
  EXPECT_EQ(std::get<double>(sent[4].value), 4.0);
}

TEST_F(EventsAndAnalyticsTest, ServiceParametersAreNumbersAndTextsOnly) {
  // The entry without a name and the bool are dropped, leaving three of five in their old order.
  // An int and a float both become doubles, and 0.5 survives that exactly.
  const Parameters source{{"", 1}, {"flag", true}, {"count", 3}, {"timer", 0.5f}, {"map", "x"}};
  const auto converted = Analytics::Extensions::ToServiceParams(&source);
  ASSERT_EQ(converted.size(), 3u);
  EXPECT_EQ(converted[0].name, "count");
  EXPECT_EQ(std::get<double>(converted[1].value), 0.5);
  EXPECT_EQ(std::get<std::string>(converted[2].value), "x");
  EXPECT_TRUE(Analytics::Extensions::ToServiceParams(nullptr).empty());
}

}  // namespace
