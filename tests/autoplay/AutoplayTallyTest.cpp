// The bot counts the tournaments it plays from the game itself: a saved counter that cannot
// rise any more, or that another process on the same folder raises, changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ScenarioFixture.h"
#include "autoplay/AutoplayBot.h"
#include "platform/engine/Find.h"
#include "progress/GameDataX.h"

namespace bp::test {
namespace {

using Stats = GameDataX::Statistics;

struct Case {
  const char* name;
  int gamesFinished;
  // Another process on the folder finishes a tournament every frame.
  bool anotherPlayerToo;
};

void PrintTo(const Case& test, std::ostream* out) {
  *out << test.name;
}

class BotTally : public ScenarioFixture, public ::testing::WithParamInterface<Case> {
 protected:
  BotTally() : ScenarioFixture(/*autoplay=*/true) {}

  int EndsInAnalytics() const {
    return static_cast<int>(
        std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
          return event.first == "game_complete" || event.first == "game_fail";
        }));
  }
};

std::string Read(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST_P(BotTally, OneLinePerTournamentItPlays) {
  const Case& test = GetParam();
  Stats::SetGamesFinished(test.gamesFinished);
  StartGame();
  auto* bot = FindFirst<autoplay::AutoplayBot>();
  ASSERT_NE(bot, nullptr);
  std::FILE* lines = std::tmpfile();
  ASSERT_NE(lines, nullptr);
  int done = 0;
  int endsWhenDone = -1;
  bot->output = lines;
  bot->tournamentsToPlay = 2;
  bot->done = [&] {
    done += 1;
    endsWhenDone = EndsInAnalytics();
  };
  // At the top of the difficulty a tournament can run to fifty rounds, each reloaded
  // behind the curtain.
  const bool played = StepUntil(
      [&] {
        if (test.anotherPlayerToo) Stats::SetGamesFinished(Stats::GamesFinished() + 1);
        return done > 0;
      },
      1800.0);
  const std::string text = Read(lines);
  std::fclose(lines);
  ASSERT_TRUE(played) << "two tournaments were counted";
  EXPECT_EQ(endsWhenDone, 2) << "after the second tournament this run played";
  int tournamentLines = 0;
  for (std::size_t at = text.find("tournament "); at != std::string::npos;
       at = text.find("tournament ", at + 1)) {
    tournamentLines += 1;
  }
  EXPECT_EQ(tournamentLines, 2) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Autoplay, BotTally,
    ::testing::Values(Case{"CounterAtItsTop", SettingsKeys::PlayedGames.rule.max, false},
                      Case{"AnotherProcessOnTheFolder", 3, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
