// A worker's output read back into the CSV's record, and the lines it is read from.

#include <gtest/gtest.h>

#include "autoplay/TournamentTally.h"
#include "balance/TournamentRecord.h"

namespace {

using autoplay::TournamentTally;
using balance::BalanceJob;

// The numbers all differ, so two fields swapped in writing or reading cannot go unnoticed.
const TournamentTally kTally{"EggThrowing", 10, 2, 1, 5, 3, 275, 93.5};
constexpr const char* kResult = "tournament lost: game 8, 6 rounds, 3 kills";

// Seconds are written with two decimals; 93.5 survives that unchanged, which lets the tally read
// back be compared for equality.
TEST(WorkerOutputTest, TheTallyLineReadsBackAsWritten) {
  const std::string line = autoplay::TallyLine(kTally);
  EXPECT_EQ(line,
            "tally: kind EggThrowing, field 10, deaths 2, revives 1, offers 5 shown 3 taken, "
            "money 275, seconds 93.50");
  EXPECT_EQ(autoplay::ParseTallyLine(line), kTally);
}

// The round line before and the summary line after are passed over; only the result and tally
// lines feed the record.
TEST(WorkerOutputTest, AWholeOutputGivesItsRecordAndCsvLine) {
  const std::string output = "round 1: Guest shoots (level 8001)\n" + std::string(kResult) + "\n" +
                             autoplay::TallyLine(kTally) +
                             "\nbottle-party: headless run of 9 frames\n";
  // The level comes from the job's 7 games won, giving 8, and the seed 42 from the job too. The
  // skill is the caller's argument, as the output does not name it.
  const auto record = balance::ReadWorkerOutput(BalanceJob{4, 7, 42}, "novice", output);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Level(), 8);
  EXPECT_FALSE(record->won);
  EXPECT_EQ(record->rounds, 6);
  EXPECT_EQ(record->kills, 3);
  EXPECT_EQ(record->tally, kTally);
  EXPECT_EQ(balance::CsvLine(*record), "8,EggThrowing,10,42,novice,0,6,3,2,1,5,3,275,93.50");
  EXPECT_EQ(balance::CsvHeader(),
            "level,kind,field,seed,skill,won,rounds,kills,deaths,revives,offers_shown,"
            "offers_taken,money_earned,game_seconds");
}

// The level is the number in round 1's line without its last three digits: 12001 gives 12. Lines
// before it are skipped, and an output that has only round 2 gives no level.
TEST(WorkerOutputTest, TheLevelPlayedIsThatOfTheFirstRound) {
  EXPECT_EQ(balance::LevelPlayed("tally\nround 1: Mia shoots (level 12001)\nround 2: Guest "
                                 "shoots (level 12002)\n"),
            12);
  EXPECT_EQ(balance::LevelPlayed("round 1: Guest shoots (level 1001)"), 1);
  EXPECT_FALSE(balance::LevelPlayed("round 2: Guest shoots (level 1002)"));
  EXPECT_FALSE(balance::LevelPlayed(""));
}

// Both lines must be present and match to their very end. Cutting nine characters off the tally
// leaves it ending in "seco", without the value, and extra words after either line also void the
// record.
TEST(WorkerOutputTest, AnOutputWithoutBothLinesGivesNoRecord) {
  const std::string tally = autoplay::TallyLine(kTally);
  const struct {
    const char* what;
    std::string output;
  } cases[] = {
      {"nothing", ""},
      {"no tally", std::string(kResult) + "\n"},
      {"no result", tally + "\n"},
      {"a result cut short", "tournament lost: game 8, 6 rounds\n" + tally},
      {"a tally cut short", std::string(kResult) + "\n" + tally.substr(0, tally.size() - 9)},
      {"a result neither won nor lost", "tournament drawn: game 8, 6 rounds, 3 kills\n" + tally},
      {"text after the result", std::string(kResult) + " and 2 headshots\n" + tally},
      {"text after the tally", std::string(kResult) + "\n" + tally + " and more"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(balance::ReadWorkerOutput(BalanceJob{}, "expert", c.output)) << c.what;
  }
}

}  // namespace
