/*
 * Makes the settings file refuse writes and checks that the store goes on serving reads and
 * changes from memory for the rest of the run. Writes are stopped either by removing write
 * permission from the folder or by a zero file size limit. Dropping privileges and setting the
 * limit change the whole process, so those steps run inside ExpectPassesInChild. The last two
 * tests open a store where the folder cannot be created and where it does not exist yet.
 */
#include "ChildProcess.h"
#include "platform/engine/Log.h"
#include "platform/store/OpenSettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace bp::test {
namespace {

namespace fs = std::filesystem;

// Changes made while the file refuses writes: each reports failure, logs an error naming its
// key, and still holds for the rest of the run.
void ExpectRefusedChangesStillHold(SettingsStore& store) {
  // The store must start with "money" and "playerName" saved, as WriteSavedProgress leaves them,
  // or the deletes below would prove nothing.
  ScopedLogCapture log;
  EXPECT_FALSE(store.SetInt("money", 75));
  // The quotes belong to the searched text, so the word money elsewhere in a message does not
  // count.
  EXPECT_EQ(log->Count(LogLevel::Error, "\"money\""), 1);
  EXPECT_EQ(store.GetInt("money"), 75);
  EXPECT_FALSE(store.SetString("brandNew", "kept"));
  EXPECT_EQ(store.GetString("brandNew"), "kept");
  EXPECT_FALSE(store.DeleteKey("playerName"));
  EXPECT_FALSE(store.HasKey("playerName"));
  // "brandNew" was never saved, so clearing it shows that DeleteAll also covers values held in
  // memory alone.
  EXPECT_FALSE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("money"));
  EXPECT_FALSE(store.HasKey("brandNew"));
  EXPECT_FALSE(store.SetFloat("Kill", 3.0f));
  EXPECT_EQ(store.GetFloat("Kill"), 3.0f);
}

void WriteSavedProgress(const fs::path& file) {
  // The store closes when this function returns, so the file is complete before permissions change
  // or it is opened again.
  auto store = SqliteSettingsStore::Open(file);
  ASSERT_NE(store, nullptr);
  store->SetInt("money", 50);
  store->SetString("playerName", "Ann");
}

class ReadOnlyFolder : public ::testing::Test {
 protected:
  // Removing a file needs write permission on its folder, not on the file, so restoring the folder
  // is enough for cleanup. TearDown runs before folder_ is destroyed.
  void TearDown() override { fs::permissions(folder_.Path(), fs::perms::owner_all); }
  void MakeReadOnly() {
    if (fs::exists(File()))
      fs::permissions(File(),
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // SQLite creates its journal beside the database, so the folder has to refuse new files too.
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
  }
  fs::path File() const { return folder_.Path() / "settings.db"; }

  // Opens the folder's store as an ordinary user; opening logs one error naming the file.
  std::unique_ptr<SettingsStore> OpenAsUser(bool expectMemoryOnly) {
    // Root ignores permission bits, and its writes would succeed here.
    DropRootPrivileges();
    ScopedLogCapture log;
    auto store = OpenSettingsStore(DataFolder::Resolve(folder_.Path()));
    EXPECT_EQ(log->Count(LogLevel::Error, File().string()), 1);
    EXPECT_EQ(log->Count(LogLevel::Error, "in memory"), expectMemoryOnly ? 1 : 0);
    return store;
  }

 private:
  TempDir folder_;
};

TEST_F(ReadOnlyFolder, SavedProgressReadsAndChangesHoldForTheRun) {
  WriteSavedProgress(File());
  MakeReadOnly();
  ExpectPassesInChild([&] {
    auto store = OpenAsUser(false);
    EXPECT_EQ(store->GetInt("money"), 50);
    EXPECT_EQ(store->GetString("playerName"), "Ann");
    ExpectRefusedChangesStillHold(*store);
  });
}

TEST_F(ReadOnlyFolder, WithoutAFileTheRunKeepsSettingsInMemory) {
  MakeReadOnly();
  ExpectPassesInChild([&] {
    auto store = OpenAsUser(true);
    // The memory store has no file to fail on, so this change reports success, unlike changes to a
    // read-only file.
    EXPECT_TRUE(store->SetInt("money", 5));
    EXPECT_EQ(store->GetInt("money"), 5);
  });
}

// A file size limit of zero makes every write fail, as a full disk does.
void FillTheDisk() {
  // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write returns an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  // The hard limit stays unlimited, because an ordinary process may raise its soft limit again
  // only up to the hard one.
  const rlimit none{0, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
}

void FreeTheDisk() {
  const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
}

TEST(FullDisk, ChangesHoldForTheRunAndLaterWritesSaveAgain) {
  TempDir folder;
  const fs::path file = folder.Path() / "settings.db";
  ExpectPassesInChild([&] {
    WriteSavedProgress(file);
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_NE(store, nullptr);
    FillTheDisk();
    ExpectRefusedChangesStillHold(*store);
    FreeTheDisk();
    EXPECT_TRUE(store->SetInt("money", 80));
    store.reset();
    auto reopened = SqliteSettingsStore::Open(file);
    EXPECT_EQ(reopened->GetInt("money"), 80);
    // "Kill" was set while writes failed; the later successful write of "money" does not carry it
    // into the file.
    EXPECT_FALSE(reopened->HasKey("Kill"));
  });
}

TEST(OpenSettingsStore, FolderThatCannotBeMadeFallsBackToMemory) {
  TempDir folder;
  // A plain file in the place of a parent folder stops folder creation even for root, so no child
  // process is needed.
  const fs::path blocker = folder.Path() / "blocker";
  std::ofstream(blocker) << "a file, not a folder";
  ScopedLogCapture log;
  auto store = OpenSettingsStore(DataFolder::Resolve(blocker / "bottle-party"));
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error, "in memory"), 1);
  EXPECT_TRUE(store->SetString("playerName", "Bo"));
  EXPECT_EQ(store->GetString("playerName"), "Bo");
}

TEST(OpenSettingsStore, CreatesTheFolderAndKeepsSettingsAcrossRuns) {
  TempDir folder;
  const DataFolder data = DataFolder::Resolve(folder.Path() / "nested" / "bottle-party");
  // The temporary store is destroyed at the end of this statement, so the next open reads what
  // reached the file.
  OpenSettingsStore(data)->SetInt("gamesWon", 4);
  EXPECT_TRUE(fs::exists(data.SettingsFile()));
  EXPECT_EQ(OpenSettingsStore(data)->GetInt("gamesWon"), 4);
}

}  // namespace
}  // namespace bp::test
