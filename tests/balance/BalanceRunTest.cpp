// A balancing run end to end: with the game as its workers, and with stand-in workers that
// fail in each way a worker can.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "balance/BalanceRun.h"
#include "balance/TournamentRecord.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace {

using bp::test::ReadAll;
using bp::test::Shell;

// The line ends are dropped and a newline at the end of the text adds no empty line, so a CSV of
// three tournaments gives four entries: the header and three rows.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs the real binary as a separate process, checks the files it leaves, then plays the first
// level again without the balancing run and expects the very same CSV row.
TEST(BalanceRunTest, TheGameAsItsWorkersWritesTheCsvAndTheReport) {
  const bp::test::TempDir temp;
  const auto out = temp.Path() / "report";
  // The error stream is joined to the output, so whatever the run reports on either one ends up in
  // the text searched below and shown on failure.
  const auto [said, status] =
      Shell(std::string(BOTTLE_PARTY_BINARY) +
            " --balance 3 --jobs 3 --seed 11 --bot-skill average --out " + out.string() + " 2>&1");
  ASSERT_EQ(status, 0) << said;
  EXPECT_NE(said.find("balance: 3 of 3 tournaments"), std::string::npos) << said;
  const auto csv = Lines(ReadAll(out / "tournaments.csv"));
  ASSERT_EQ(csv.size(), 4u) << ReadAll(out / "tournaments.csv");
  const char* starts[] = {"1,", "2,", "3,"};
  // Each tournament's seed is the given one plus its place in the run: 11, 12 and 13. The commas
  // on both sides make the search match whole cells.
  const char* seeds[] = {",11,average,", ",12,average,", ",13,average,"};
  for (std::size_t i = 1; i < csv.size(); ++i) {
    EXPECT_EQ(csv[i].rfind(starts[i - 1], 0), 0u) << "one tournament per level: " << csv[i];
    EXPECT_NE(csv[i].find(seeds[i - 1]), std::string::npos) << csv[i];
  }
  // Row 0 is the header. Cells are counted from zero in the CSV's column order: 5 is won, 8 is
  // deaths and 12 is the money earned, so a new column placed before these shifts the indices.
  for (std::size_t i = 1; i < csv.size(); ++i) {
    std::vector<std::string> field;
    std::istringstream row(csv[i]);
    for (std::string cell; std::getline(row, cell, ',');) field.push_back(cell);
    ASSERT_EQ(field.size(), 14u) << csv[i];
    if (field[5] == "1") {
      EXPECT_GT(std::stoi(field[12]), 0) << "a won level pays its money: " << csv[i];
    } else {
      EXPECT_GT(std::stoi(field[8]), 0) << "a lost tournament puts the player out: " << csv[i];
    }
  }
  // The first level's worker starts from a fresh store, as the game alone does.
  const auto alone = temp.Path() / "alone";
  // Here the error stream is discarded instead, because the output is handed to the same parser
  // that reads a worker's lines. The seed and skill must match those of the balancing run's first
  // job.
  const auto [output, played] =
      Shell(std::string(BOTTLE_PARTY_BINARY) +
            " --headless --tournaments 1 --tally --seed 11 --bot-skill average --data-dir " +
            alone.string() + " 2>/dev/null");
  ASSERT_EQ(played, 0) << output;
  // The job holds 0 games won and seed 11, which makes it level 1, the tournament in the CSV's
  // first row.
  const auto record = balance::ReadWorkerOutput(balance::BalanceJob{0, 0, 11}, "average", output);
  ASSERT_TRUE(record) << output;
  EXPECT_EQ(csv[1], balance::CsvLine(*record));
  const std::string page = ReadAll(out / "index.html");
  EXPECT_NE(page.find("3 tournaments asked, 3 played, 0 failed"), std::string::npos) << page;
  // The size limit only tells a drawn chart from an empty or barely started file; what the picture
  // shows is not checked.
  for (const char* png : {"win_rate_by_level.png", "money_against_prices.png"}) {
    EXPECT_GT(std::filesystem::file_size(out / png), 1000u) << png;
    EXPECT_NE(page.find(png), std::string::npos) << png;
  }
  EXPECT_FALSE(std::filesystem::exists(out / "work")) << "the workers' folders are cleared";
}

// Seed 2 exits with an error, seed 3 crashes, seed 4 says nothing; the rest play.
constexpr const char* kStandIn = R"(#!/bin/sh
while [ $# -gt 0 ]; do [ "$1" = --seed ] && seed=$2; shift; done
case $seed in
  2) echo "a data file is broken" >&2; exit 3 ;;
  3) kill -SEGV $$ ;;
  4) exit 0 ;;
esac
echo "tournament won: game 1, 5 rounds, 4 kills"
echo "tally: kind Shooting, field 5, deaths 1, revives 0, offers 2 shown 1 taken, money 100, seconds 60.00"
)";

// Six jobs run on two workers, and seeds 2, 3 and 4 fail in different ways. The run must still
// finish, name each failure and build its report from seeds 1, 5 and 6.
TEST(BalanceRunTest, AFailedWorkerIsReportedWithItsSeedAndTheRestMakeTheReport) {
  const bp::test::TempDir temp;
  const auto worker = temp.Path() / "worker.sh";
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before anything runs it.
  std::ofstream(worker) << kStandIn;
  // The script is started as a program, which needs the execute permission that a newly written
  // file lacks.
  ASSERT_EQ(chmod(worker.c_str(), 0755), 0);
  // RunBalance is called inside the test's own process, so the variable is set here; the last
  // argument replaces a value that is already there.
  setenv("BOTTLE_PARTY_ASSETS", BP_SOURCE_ASSETS, 1);
  balance::BalanceSettings settings;
  settings.tournaments = 6;
  settings.jobs = 2;
  settings.out = temp.Path() / "report";
  settings.program = worker;
  const auto terminalPath = temp.Path() / "terminal.txt";
  FILE* terminal = std::fopen(terminalPath.c_str(), "w");
  ASSERT_TRUE(terminal);
  const int code = balance::RunBalance(settings, terminal);
  // Closing flushes the buffered text, without which the file read next could be incomplete.
  std::fclose(terminal);
  const std::string said = ReadAll(terminalPath);
  // Failed workers alone do not make the run fail: with three of six lost the code is still 0.
  EXPECT_EQ(code, 0) << said;
  const struct {
    const char* seed;
    const char* why;
  } failures[] = {
      {"level 2 with seed 2", "exited with code 3: a data file is broken"},
      {"level 3 with seed 3", "killed by signal 11"},
      {"level 4 with seed 4", "ended without its tournament and tally lines"},
  };
  const std::string page = ReadAll(settings.out / "index.html");
  for (const auto& f : failures) {
    const auto at = said.find(f.seed);
    ASSERT_NE(at, std::string::npos) << said;
    // The search begins at the failure's own seed, so a reason printed only before it does not
    // count.
    EXPECT_NE(said.find(f.why, at), std::string::npos) << said;
    EXPECT_NE(page.find(f.why), std::string::npos) << page;
  }
  EXPECT_NE(page.find("6 tournaments asked, 3 played, 3 failed"), std::string::npos) << page;
  const auto csv = Lines(ReadAll(settings.out / "tournaments.csv"));
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_EQ(csv[1], "1,Shooting,5,1,expert,1,5,4,1,0,2,1,100,60.00");
  // Failed tournaments leave no row, and the last row is level 6, not 4: the levels keep their own
  // numbers.
  EXPECT_EQ(csv[3].substr(0, 9), "6,Shootin");
  EXPECT_TRUE(std::filesystem::exists(settings.out / "work" / "2" / "stderr.txt"))
      << "a failed worker's folder stays for a look";
}

}  // namespace
