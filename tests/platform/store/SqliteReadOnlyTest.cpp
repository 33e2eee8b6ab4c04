// A data folder that cannot be written but holds progress shows that progress, read-only,
// and says that nothing can be saved. As root, permissions stop no write: a read-only or full
// tmpfs mounted over the folder does, in a mount namespace of the test's own child, so the
// mount goes with it.

#include "ChildProcess.h"
#include "platform/engine/Log.h"
#include "platform/store/OpenSettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace bp::test {
namespace {

namespace fs = std::filesystem;

enum class Unwritable { ReadOnlyMount, FullDisk, LogIsAFolder };

struct Case {
  const char* name;
  Unwritable folder;
  // Left as a killed run leaves it: every change still in the write-ahead log.
  bool killed;
};

void PrintTo(const Case& test, std::ostream* out) {
  *out << test.name;
}

bool NeedsAMount(Unwritable folder) {
  return folder != Unwritable::LogIsAFolder;
}

// A small tmpfs over `at`, seen by this process and its children only.
bool MountScratch(const fs::path& at) {
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", at.c_str(), "tmpfs", 0, "size=1m") == 0;
}

bool MountsAllowed(const fs::path& at) {
  const pid_t child = fork();
  if (child == 0) _exit(MountScratch(at) ? 0 : 1);
  int status = 1;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Saves money 60 and a name the way the game does, in a process of its own that a kill ends
// without closing the file.
void SaveProgress(const fs::path& file, bool killed) {
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SqliteSettingsStore::Open(file);
    const bool saved = store && store->SetInt("money", 50) &&
                       store->SetString("playerName", "Ann") && store->SetInt("money", 60);
    if (!killed) store.reset();
    _exit(saved ? 0 : 1);
  }
  int status = 1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the progress was saved";
  ASSERT_EQ(fs::exists(file.string() + "-wal"), killed);
}

void FillTheDisk(const fs::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::vector<char> block(4096, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
}

void MakeUnwritable(const fs::path& folder, Unwritable how) {
  switch (how) {
    case Unwritable::ReadOnlyMount:
      ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
      break;
    case Unwritable::FullDisk:
      FillTheDisk(folder);
      break;
    case Unwritable::LogIsAFolder:
      ASSERT_TRUE(fs::create_directory(folder / "settings.db-wal"));
      break;
  }
}

class UnwritableFolder : public ::testing::TestWithParam<Case> {};

TEST_P(UnwritableFolder, ShowsTheSavedProgressAndSaysItCannotBeSaved) {
  const Case& test = GetParam();
  TempDir scratch;
  const fs::path folder = scratch.Path();
  if (NeedsAMount(test.folder) && !MountsAllowed(folder)) {
    GTEST_SKIP() << "this machine allows no mount namespace; ReadOnlyFolder tests permissions";
  }
  ExpectPassesInChild([&] {
    if (NeedsAMount(test.folder)) {
      ASSERT_TRUE(MountScratch(folder));
    }
    SaveProgress(folder / "settings.db", test.killed);
    MakeUnwritable(folder, test.folder);

    ScopedLogCapture log;
    auto store = OpenSettingsStore(DataFolder::Resolve(folder));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("money"), 60);
    EXPECT_EQ(store->GetString("playerName"), "Ann");
    EXPECT_EQ(log->Count(LogLevel::Error, "cannot be saved"), 1);
    EXPECT_EQ(log->Count(LogLevel::Error, "in memory"), 0);

    EXPECT_FALSE(store->SetInt("money", 75));
    EXPECT_EQ(store->GetInt("money"), 75) << "the change holds for the run";
  });
}

INSTANTIATE_TEST_SUITE_P(
    Store, UnwritableFolder,
    ::testing::Values(Case{"ReadOnlyMount", Unwritable::ReadOnlyMount, false},
                      Case{"ReadOnlyMountAfterAKill", Unwritable::ReadOnlyMount, true},
                      Case{"FullDisk", Unwritable::FullDisk, false},
                      Case{"LogIsAFolder", Unwritable::LogIsAFolder, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bp::test
