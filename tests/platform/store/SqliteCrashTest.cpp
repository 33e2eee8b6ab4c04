#include "platform/store/Sqlite.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

namespace bp::test {
namespace {

namespace fs = std::filesystem;

// Child side: count up, telling the parent each value once its write has returned.
[[noreturn]] void CountForever(const fs::path& file, int reportTo) {
  auto store = SqliteSettingsStore::Open(file);
  if (!store) _exit(2);
  for (std::int32_t value = 1;; ++value) {
    if (!store->SetInt("counter", value)) _exit(3);
    if (write(reportTo, &value, sizeof value) != sizeof value) _exit(4);
  }
}

// The last value the child reported before it died.
std::int32_t LastReported(int readFrom) {
  std::int32_t last = 0;
  std::int32_t value = 0;
  while (read(readFrom, &value, sizeof value) == sizeof value) last = value;
  return last;
}

// Read-write, as the game opens it: a read-only connection cannot replay a crashed writer's log.
std::string IntegrityVerdict(const fs::path& file) {
  sqlite::OpenResult opened = sqlite::Open(file.string(), SQLITE_OPEN_READWRITE);
  if (!opened.connection) return opened.error;
  std::string verdict;
  if (sqlite::QueryText(opened.connection.get(), "PRAGMA integrity_check", verdict) != SQLITE_OK) {
    return sqlite::DescribeError(opened.connection.get());
  }
  return verdict;
}

TEST(SqliteCrash, KilledWriterLosesNothingItReportedCommitted) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterUs(0, 10000);
  TempDir folder;
  constexpr int kRuns = 30;

  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    const fs::path file = folder.Path() / ("settings" + std::to_string(run) + ".db");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      CountForever(file, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // The kill lands at a random moment after the first commit, however loaded the machine:
    // a kill before any write would prove nothing.
    std::int32_t first = 0;
    ASSERT_EQ(read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
        << "the writer never committed";
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the writer stopped by itself, code " << WEXITSTATUS(status);
    const std::int32_t reported = std::max(first, LastReported(pipeEnds[0]));
    close(pipeEnds[0]);

    if (fs::exists(file)) {
      EXPECT_EQ(IntegrityVerdict(file), "ok");
    }
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_NE(store, nullptr);
    const std::int32_t saved = store->GetInt("counter");
    EXPECT_GE(saved, reported);
    EXPECT_LE(saved, reported + 1);
  }
}

}  // namespace
}  // namespace bp::test
