// One seed plays the same game in two processes: their address layouts, thread timings and
// start times differ, and none of them may decide play. Balancing runs and bug reports rest
// on it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "FileText.h"
#include "support/TempDir.h"

namespace {

using balance::test::ReadAll;

// Every stored key with its kind and value, one a line.
std::string StoreRows(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM settings ORDER BY key", -1, &query,
                       nullptr);
    while (query && sqlite3_step(query) == SQLITE_ROW) {
      for (int column = 0; column < 3; ++column) {
        rows += reinterpret_cast<const char*>(sqlite3_column_text(query, column));
        rows += column < 2 ? " " : "\n";
      }
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return rows;
}

struct Played {
  std::string lines;  // the bot's lines, without the summary's wall time
  std::string analytics;
  std::string social;
  std::string store;
};

Played Play(const std::filesystem::path& folder, int seed) {
  const std::string command =
      std::string(BOTTLE_PARTY_BINARY) + " --headless --tournaments 3 --bot-skill novice --seed " +
      std::to_string(seed) + " --data-dir " + folder.string() + " 2>/dev/null";
  Played played;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return played;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe)) {
    if (std::string(line).starts_with("bottle-party: headless run")) continue;
    played.lines += line;
  }
  pclose(pipe);
  played.analytics = ReadAll(folder / "analytics.jsonl");
  played.social = ReadAll(folder / "social.jsonl");
  played.store = StoreRows(folder / "settings.db");
  return played;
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
