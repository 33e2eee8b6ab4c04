// One seed plays the same game in two processes: their address layouts, thread timings and
// start times differ, and none of them may decide play. Balancing runs and bug reports rest
// on it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/FileText.h"
#include "support/StoreRows.h"
#include "support/TempDir.h"

namespace {

using bp::test::ReadAll;
using bp::test::StoreRows;

struct Played {
  std::string lines;  // the bot's lines, without the summary's wall time
  std::string analytics;
  std::string social;
  std::string store;
};

// The bot's lines without the summary, whose wall time differs from run to run.
std::string BotLines(const std::string& output) {
  std::string lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("bottle-party: headless run")) lines += line + "\n";
  }
  return lines;
}

Played Play(const std::filesystem::path& folder, int seed) {
  const auto [output, status] = bp::test::Shell(
      std::string(BOTTLE_PARTY_BINARY) + " --headless --tournaments 3 --bot-skill novice --seed " +
      std::to_string(seed) + " --data-dir " + folder.string() + " 2>/dev/null");
  EXPECT_EQ(status, 0) << output;
  return {BotLines(output), ReadAll(folder / "analytics.jsonl"), ReadAll(folder / "social.jsonl"),
          StoreRows(folder / "settings.db")};
}

TEST(DeterminismAcrossProcessesTest, OneSeedWritesTheSameLinesAnalyticsAndStoreTwice) {
  const bp::test::TempDir temp;
  const Played first = Play(temp.Path() / "first", 21);
  const Played second = Play(temp.Path() / "second", 21);
  ASSERT_NE(first.lines.find("tournament"), std::string::npos) << first.lines;
  ASSERT_NE(first.store.find("gamesWon"), std::string::npos) << first.store;
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_EQ(first.analytics, second.analytics);
  EXPECT_EQ(first.social, second.social);
  EXPECT_EQ(first.store, second.store);
  // The comparison can tell games apart: another seed plays another game.
  EXPECT_NE(first.analytics, Play(temp.Path() / "third", 22).analytics);
}

}  // namespace
