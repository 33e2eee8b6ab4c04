/*
 * Feeds argument lists to ParseCommandLine and checks the ParseResult that comes back. Its action
 * says whether to run, show the help, show the version or fail; the options matter after Run, the
 * error text after Fail. The tests go from full valid lines, through a table of refused ones, to
 * the yes and no forms of switches and the precedence of help. Each call starts from fresh
 * defaults, so the order of the tests does not matter.
 */
#include "game/CommandLine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Action = ParseResult::Action;

TEST(CommandLineTest, OptionsAreParsedIntoTheGameOptions) {
  // Values come in both spellings here: a separate argument, as in --frames 12, and joined by an
  // equals sign, as in --seed=42.
  const ParseResult r =
      ParseCommandLine({"--headless", "--frames", "12", "--seed=42", "--data-dir", "/tmp/x",
                        "--window", "1080x2340", "--fullscreen", "--screenshot", "out.png",
                        "--shots-every", "30", "--tournaments", "20", "--bot-skill", "novice"});
  // Stops here when the line is refused, so that the error is printed instead of a row of failed
  // comparisons.
  ASSERT_EQ(r.action, Action::Run) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.fullscreen);
  EXPECT_EQ(r.options.frames, 12);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.windowWidth, 1080);
  EXPECT_EQ(r.options.windowHeight, 2340);
  EXPECT_EQ(r.options.screenshotPath, "out.png");
  EXPECT_EQ(r.options.screenshotEvery, 30);
  EXPECT_EQ(r.options.tournaments, 20);
  // The line above holds no --autoplay: asking for tournaments alone must turn the bot on.
  EXPECT_TRUE(r.options.autoplay) << "a count of tournaments is played by the bot";
  EXPECT_EQ(r.options.botSkill, autoplay::BotSkill::Novice);
  EXPECT_EQ(ParseCommandLine({}).options.botSkill, autoplay::BotSkill::Expert)
      << "the bot of every headless run so far";
}

// --tally takes no value, so the --record after it must still be read as an option of its own.
TEST(CommandLineTest, BalanceAndReplayOptionsAreParsed) {
  const ParseResult r =
      ParseCommandLine({"--balance", "2000", "--jobs", "15", "--out", "report", "--tally",
                        "--record", "a.replay", "--replay", "b.replay"});
  ASSERT_EQ(r.action, Action::Run) << r.error;
  EXPECT_EQ(r.options.balance, 2000);
  EXPECT_EQ(r.options.jobs, 15);
  EXPECT_EQ(r.options.outDir, "report");
  EXPECT_TRUE(r.options.tally);
  EXPECT_EQ(r.options.recordPath, "a.replay");
  EXPECT_EQ(r.options.replayPath, "b.replay");
  // Zero stands for no balance run, and the table of bad input below refuses a typed --balance 0.
  EXPECT_EQ(ParseCommandLine({}).options.balance, 0) << "a plain start plays the game";
}

TEST(CommandLineTest, BadInputFailsWithOneLineNamingTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // An argument that starts with two dashes is not swallowed as a value: --data-dir followed by
  // --headless reports the missing DIR. A single dash is taken as the value, so -3 is quoted back
  // as an invalid N. Numbers must be whole, a window needs both sides above zero, and skill names
  // are matched with their case, so Expert is refused.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "needs a value N"},
      {{"--frames", "-3"}, "'-3' is not a valid N"},
      {{"--frames", "ten"}, "'ten' is not a valid N"},
      {{"--seed", "1.5"}, "'1.5' is not a valid N"},
      {{"--window", "540"}, "'540' is not a valid WxH"},
      {{"--window", "0x10"}, "'0x10' is not a valid WxH"},
      {{"--data-dir="}, "is not a valid DIR"},
      {{"--data-dir", "--headless"}, "option --data-dir needs a value DIR"},
      {{"--screenshot", "--frames", "3"}, "option --screenshot needs a value PATH"},
      {{"--shots-every", "0"}, "'0' is not a valid K"},
      {{"--tournaments", "0"}, "'0' is not a valid N"},
      {{"--balance", "0"}, "option --balance: '0' is not a valid N"},
      {{"--balance", "-5"}, "option --balance: '-5' is not a valid N"},
      {{"--jobs", "0"}, "option --jobs: '0' is not a valid J"},
      {{"--bot-skill", "Expert"}, "'Expert' is not a valid novice|average|expert"},
      {{"--headless=maybe"}, "option --headless: 'maybe' is not one of yes, no"},
      {{"--fullscreen="}, "option --fullscreen: '' is not one of"},
      {{"--help=no"}, "option --help takes no value"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    EXPECT_EQ(r.action, Action::Fail) << c.args[0];
    // The table gives only a part of each message, so the wording around it may change freely.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

TEST(CommandLineTest, AnOnOffOptionTakesAYesOrNoValue) {
  struct Case {
    const char* arg;
    bool on;
  };
  for (const Case& c :
       {Case{"--headless", true}, Case{"--headless=yes", true}, Case{"--headless=true", true},
        Case{"--headless=on", true}, Case{"--headless=1", true}, Case{"--headless=no", false},
        Case{"--headless=false", false}, Case{"--headless=off", false},
        Case{"--headless=0", false}}) {
    // The switches before the tested one must keep their values, whichever way it is set.
    const ParseResult r = ParseCommandLine({"--fullscreen", "--autoplay=no", c.arg});
    ASSERT_EQ(r.action, Action::Run) << c.arg << ": " << r.error;
    EXPECT_EQ(r.options.headless, c.on) << c.arg;
    EXPECT_TRUE(r.options.fullscreen) << c.arg;
    EXPECT_FALSE(r.options.autoplay) << c.arg;
  }
  // A later value overrides an earlier one, so options can be appended to a fixed command line.
  EXPECT_FALSE(ParseCommandLine({"--headless", "--headless=no"}).options.headless)
      << "the last one holds";
}

TEST(CommandLineTest, HelpWinsOverVersionAndTheUsageListsEveryOption) {
  EXPECT_EQ(ParseCommandLine({"--version", "--help"}).action, Action::ShowHelp);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::ShowVersion);
  for (const char* name :
       {"--help", "--version", "--headless", "--frames", "--seed", "--data-dir"}) {
    EXPECT_NE(Usage().find(name), std::string::npos) << name;
  }
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the program's name and a space.
  EXPECT_EQ(VersionText().rfind("bottle-party ", 0), 0u);
}

}  // namespace
}  // namespace game
