// Recording a headless game and replaying it: the same lines, analytics and saved game.
// Bad replay files stop with one line and write nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>

#include "support/FileText.h"
#include "support/StoreRows.h"
#include "support/TempDir.h"

namespace {

using bp::test::ReadAll;
using bp::test::Shell;
using bp::test::StoreRows;

const std::string kGame = BOTTLE_PARTY_BINARY;

// The lines of `text` from line `from` on, without their times, and without the summary
// line, whose wall time differs.
std::string Comparable(const std::string& text, std::size_t from = 0) {
  std::string out;
  std::istringstream in(text);
  std::size_t index = 0;
  for (std::string line; std::getline(in, line); ++index) {
    // Skipped lines still advance the index, so `from` counts lines of the whole text.
    if (index < from || line.starts_with("bottle-party: ")) continue;
    if (const auto time = line.find("\"time\":\""); time != std::string::npos) {
      // The value begins 8 characters after the match, past the key, the colon and the opening
      // quote. The + 2 also removes the closing quote and the comma behind it:
      // {"time":"12:00","x":1} becomes {"x":1}.
      line.erase(time, line.find('"', time + 8) + 2 - time);
    }
    out += line + "\n";
  }
  return out;
}

std::size_t LineCount(const std::string& text) {
  // Counts line ends, so the result is also the index of the first line appended later.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RecordAndReplayTest, AReplayEndsWithTheRecordedStoreAndAnalytics) {
  const bp::test::TempDir temp;
  const auto played = temp.Path() / "played";
  const auto again = temp.Path() / "again";
  const auto file = temp.Path() / "game.replay";
  // A saved game with a tournament behind it, so that the replay starts from its store.
  ASSERT_EQ(Shell(kGame + " --headless --tournaments 1 --seed 4 --data-dir " + played.string() +
                  " 2>/dev/null")
                .second,
            0);
  // The recorded run below uses the same folder and its analytics follow these lines, so the count
  // marks where they begin.
  const std::size_t before = LineCount(ReadAll(played / "analytics.jsonl"));
  const auto [recorded, recordStatus] =
      Shell(kGame + " --headless --tournaments 2 --bot-skill average --data-dir " +
            played.string() + " --record " + file.string() + " 2>/dev/null");
  ASSERT_EQ(recordStatus, 0) << recorded;
  ASSERT_NE(recorded.find("game 3"), std::string::npos) << "the second run goes on: " << recorded;
  // The command names no seed, skill or number of tournaments: the replay has to get them from the
  // file. Its folder is new, so the saved game it starts from must come from there too.
  const auto [replayed, replayStatus] = Shell(kGame + " --replay " + file.string() +
                                              " --data-dir " + again.string() + " 2>/dev/null");
  ASSERT_EQ(replayStatus, 0) << replayed;
  EXPECT_EQ(Comparable(replayed), Comparable(recorded));
  // The replay's folder holds only the replayed run, while the played one holds both runs, so the
  // earlier run's lines are skipped.
  EXPECT_EQ(Comparable(ReadAll(again / "analytics.jsonl")),
            Comparable(ReadAll(played / "analytics.jsonl"), before));
  EXPECT_EQ(StoreRows(again / "settings.db"), StoreRows(played / "settings.db"));
}

TEST(RecordAndReplayTest, ABadReplayStopsWithOneLineAndWritesNothing) {
  const bp::test::TempDir temp;
  const auto file = temp.Path() / "game.replay";
  ASSERT_EQ(Shell(kGame + " --headless --frames 30 --data-dir " + (temp.Path() / "rec").string() +
                  " --record " + file.string() + " 2>/dev/null")
                .second,
            0);
  // Kept in memory because the loop below overwrites the file for each case.
  const std::string good = ReadAll(file);
  const auto saved = temp.Path() / "saved";
  ASSERT_EQ(Shell(kGame + " --headless --frames 5 --data-dir " + saved.string() + " 2>&1").second,
            0);
  // Taken before any refused replay, to be compared at the end.
  const std::string savedRows = StoreRows(saved / "settings.db");
  // The last case pairs an intact replay with a used folder, so only the folder can be the reason
  // for the refusal.
  const struct {
    const char* what;
    std::string text;
    std::string folder;
    std::string line;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "fresh",
       "bottle-party: " + file.string() + ": it is cut short: its end is missing\n"},
      {"not a replay", "GIF89a", "fresh",
       "bottle-party: " + file.string() + ": it is not a bottle-party replay\n"},
      {"a folder with a saved game", good, "saved",
       "bottle-party: " + saved.string() +
           " already holds a saved game; a replay plays from its own\n"},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program reads it.
    std::ofstream(file, std::ios::trunc) << c.text;
    const auto folder = temp.Path() / c.folder;
    const auto [said, status] =
        Shell(kGame + " --replay " + file.string() + " --data-dir " + folder.string() + " 2>&1");
    // Error output is captured as well and compared whole, so one extra line would fail the case.
    EXPECT_EQ(said, c.line) << c.what;
    // The shell's status is in the form wait() gives, so the exit code has to be extracted.
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.what;
  }
  // A pipe named as the replay is refused at once instead of waiting for a writer.
  const auto pipe = temp.Path() / "pipe.replay";
  // No process ever opens this pipe for writing, so a program that simply opened it to read would
  // hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const auto [said, status] = Shell(kGame + " --replay " + pipe.string() + " --data-dir " +
                                    (temp.Path() / "fresh").string() + " 2>&1");
  EXPECT_EQ(said, "bottle-party: " + pipe.string() + ": cannot be read (not a regular file)\n");
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // The refused replays of the loop were pointed at this folder too, so its absence covers them as
  // well as the pipe.
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "fresh")) << "nothing written";
  EXPECT_EQ(StoreRows(saved / "settings.db"), savedRows) << "the saved game is left alone";
}

}  // namespace

namespace {

TEST(RecordAndReplayTest, AGameInAWindowIsNotRecordedYet) {
  const bp::test::TempDir temp;
  const auto file = temp.Path() / "game.replay";
  const auto [said, status] = Shell(kGame + " --record " + file.string() + " 2>&1");
  EXPECT_EQ(said, "bottle-party: a game in a window cannot be recorded yet; add --headless\n");
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // The refusal has to come before the recording is opened, or an empty file would be left behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
