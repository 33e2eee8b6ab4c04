// Two stores on one file, as two processes on one data folder: each reads from memory, and
// takes in what the other saved before it writes and when it looks at the file again.

#include "ChildProcess.h"
#include "platform/engine/Log.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>

namespace bp::test {
namespace {

namespace fs = std::filesystem;

// Long enough that a read never looks at the file by itself during a test.
constexpr std::chrono::hours kNotWhileTesting{1};

class SqliteOtherWriter : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteSettingsStore> Open(
      std::chrono::milliseconds otherWriterCheck = kNotWhileTesting) const {
    auto store = SqliteSettingsStore::Open(File(), otherWriterCheck);
    EXPECT_NE(store, nullptr);
    return store;
  }
  fs::path File() const { return folder_.Path() / "settings.db"; }

 private:
  TempDir folder_;
};

TEST_F(SqliteOtherWriter, ReadsComeFromMemoryUntilTheFileIsLookedAtAgain) {
  auto ours = Open();
  auto theirs = Open();
  ours->SetInt("money", 5);
  theirs->SetInt("money", 9);
  theirs->SetString("playerName", "Ann");
  EXPECT_EQ(ours->GetInt("money"), 5) << "the read did not touch the file";
  EXPECT_FALSE(ours->HasKey("playerName"));

  ScopedLogCapture log;
  EXPECT_TRUE(ours->CatchUp());
  EXPECT_EQ(ours->GetInt("money"), 9);
  EXPECT_EQ(ours->GetString("playerName"), "Ann");
  theirs->DeleteKey("playerName");
  EXPECT_TRUE(ours->CatchUp());
  EXPECT_FALSE(ours->HasKey("playerName"));
  EXPECT_EQ(log->Count(LogLevel::Warning, "Another process"), 1) << "said once, not per change";
}

TEST_F(SqliteOtherWriter, OwnWritesNeedNoReload) {
  ScopedLogCapture log;
  auto ours = Open();
  auto theirs = Open();
  ours->SetInt("money", 5);
  EXPECT_TRUE(ours->CatchUp());
  EXPECT_EQ(log->Count(LogLevel::Warning, "Another process"), 0);
  EXPECT_EQ(ours->GetInt("money"), 5);
}

TEST_F(SqliteOtherWriter, AWriteFirstTakesInWhatTheOtherSaved) {
  auto ours = Open();
  auto theirs = Open();
  ours->SetInt("gamesWon", 1);
  theirs->SetInt("gamesWon", 3);
  ours->SetInt("money", 50);
  // Counters are raised by reading and writing back: on a stale view this would lose a win.
  ours->SetInt("gamesWon", ours->GetInt("gamesWon") + 1);
  ours.reset();
  theirs.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("gamesWon"), 4);
  EXPECT_EQ(reopened->GetInt("money"), 50);
}

TEST_F(SqliteOtherWriter, ReadsLookAgainOnceTheirIntervalHasPassed) {
  auto ours = Open(std::chrono::milliseconds(0));
  auto theirs = Open();
  EXPECT_EQ(ours->GetInt("money", -1), -1);
  theirs->SetInt("money", 9);
  EXPECT_EQ(ours->GetInt("money", -1), 9);
}

// A file size limit of zero makes every write fail, as a full disk does.
void LimitFileSize(rlim_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size{limit, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &size), 0);
}

TEST_F(SqliteOtherWriter, ChangesTheFileRefusedOutliveAReload) {
  ExpectPassesInChild([&] {
    auto ours = Open();
    auto theirs = Open();
    EXPECT_TRUE(theirs->SetString("playerName", "Ann"));
    LimitFileSize(0);
    EXPECT_FALSE(ours->SetInt("money", 75));
    EXPECT_FALSE(ours->DeleteKey("playerName"));
    LimitFileSize(RLIM_INFINITY);
    EXPECT_TRUE(theirs->SetInt("gamesWon", 3));
    EXPECT_TRUE(ours->CatchUp());
    EXPECT_EQ(ours->GetInt("gamesWon"), 3);
    EXPECT_EQ(ours->GetInt("money"), 75) << "this run's refused change still holds";
    EXPECT_FALSE(ours->HasKey("playerName"));
  });
}

}  // namespace
}  // namespace bp::test
