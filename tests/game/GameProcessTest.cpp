// The game binary as a player or CI starts it: what it prints when things go wrong.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace {

// Counts the occurrences of `text` in `output`.
int Count(const std::string& output, const std::string& text) {
  // Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
  // in "aaa".
  int count = 0;
  for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
    ++count;
  return count;
}

using bp::test::Finished;
using bp::test::RunGame;

TEST(GameProcessTest, WithoutADataFolderEachProblemIsSaidOnce) {
  const Finished run = RunGame({"--headless", "--frames", "2"}, {"HOME=", "XDG_DATA_HOME="});
  EXPECT_EQ(Count(run.output, "No data folder"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "kept in memory"), 1) << run.output;
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
}

TEST(GameProcessTest, AFolderThatCannotBeMadeIsSaidOnce) {
  bp::test::TempDir dir;
  const std::string blocker = (dir.Path() / "blocker").string();
  // An ordinary file stands where a parent folder is needed, so creating "x" below it fails
  // whatever the user's permissions.
  std::fclose(std::fopen(blocker.c_str(), "w"));
  const Finished run = RunGame({"--headless", "--frames", "2", "--data-dir", blocker + "/x"}, {});
  EXPECT_EQ(Count(run.output, "Cannot create the data folder"), 1) << run.output;
}

TEST(GameProcessTest, AMissingNamesFileEndsStartUpWithOneLine) {
  bp::test::TempDir assets;
  bp::test::TempDir data;
  // Works on a copy, so removing the names file leaves the source assets whole.
  std::filesystem::copy(std::string(BP_SOURCE_ASSETS), assets.Path(),
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path names = assets.Path() / "text" / "ai_names.txt";
  std::filesystem::remove(names);
  const Finished run = RunGame({"--headless", "--frames", "2", "--data-dir", data.Path().string()},
                               {"BOTTLE_PARTY_ASSETS=" + assets.Path().string()});
  // Compares the whole output, so any additional line fails the test.
  EXPECT_EQ(run.output,
            "bottle-party: " + names.string() + ": cannot be read (No such file or directory)\n");
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.output;
}

// A FIFO would block start-up or the exit that waits for the fetch, and /dev/zero would be
// read until the memory ran out; each is refused with one line and the run goes on.
TEST(GameProcessTest, ASpecialFileAsTheAdsSettingsOrTheRemoteConfigurationIsRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> options;  // "FIFO" names a FIFO made for the case
    const char* said;
  };
  for (const Case& c : {Case{"ads_config.json", {}, "Ads config"},
                        Case{"--ads-config", {"--ads-config", "FIFO"}, "Ads config"},
                        Case{"--remote-config", {"--remote-config", "FIFO"}, "Server variables"},
                        Case{"/dev/zero", {"--remote-config", "/dev/zero"}, "Server variables"}}) {
    bp::test::TempDir dir;
    const std::filesystem::path fifo =
        c.options.empty() ? dir.Path() / "ads_config.json" : dir.Path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> args{"--headless", "--frames", "1000000", "--data-dir",
                                  dir.Path().string()};
    for (const std::string& option : c.options)
      args.push_back(option == "FIFO" ? fifo.string() : option);
    // Stopped once it has said so: the fetch in flight must not hold up the exit.
    const Finished run = RunGame(args, {}, {.textShows = "not a regular file"});
    EXPECT_EQ(Count(run.output, std::string(c.said) + " "), 1) << c.name << ": " << run.output;
    EXPECT_EQ(Count(run.output, "not a regular file"), 1) << c.name << ": " << run.output;
    EXPECT_TRUE(WIFEXITED(run.status)) << c.name;
  }
}

// SIGTERM ends the run early; the summary says how far it got, not what was asked.
TEST(GameProcessTest, TheSummaryOfAStoppedRunCountsTheFramesRun) {
  bp::test::TempDir dir;
  const Finished run =
      RunGame({"--headless", "--frames", "1000000", "--data-dir", dir.Path().string()}, {},
              {.textShows = "round 1:"});
  EXPECT_EQ(Count(run.output, "headless run of 1000000 frames"), 0) << run.output;
  EXPECT_EQ(Count(run.output, "bottle-party: headless run of "), 1) << run.output;
  EXPECT_TRUE(WIFEXITED(run.status)) << run.output;
}

}  // namespace
