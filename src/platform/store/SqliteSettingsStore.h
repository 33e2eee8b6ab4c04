#pragma once
// The settings store on an SQLite file: one key-value table in WAL mode at synchronous=NORMAL,
// so each write is its own transaction, visible at once and kept through a crash of the game
// (only a power cut can roll back the last writes).
//
// The table is read once and reads are answered from memory; every write goes through to the
// file before it returns. Another process on the same file is noticed by SQLite's data
// version: before each write, and on a read at most once per check interval, the table is
// read again when someone else has committed, so neither process overwrites what the other
// saved on a stale view.
//
// A write the file refuses (full disk, read-only folder) is logged and kept in memory, so the
// run still sees it.

#include "platform/store/PendingWrites.h"
#include "platform/store/SettingsDatabase.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/Sqlite.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace bp {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // About a frame: reads that follow each other closely share one look at the file.
  static constexpr std::chrono::milliseconds kOtherWriterCheck{16};

  // Opens or creates the store at file; a damaged file is moved aside first. Empty, with an
  // error logged, when no store can be opened or created there. Reads look for another
  // writer's changes at most once per otherWriterCheck.
  static std::unique_ptr<SqliteSettingsStore> Open(
      const std::filesystem::path& file,
      std::chrono::milliseconds otherWriterCheck = kOtherWriterCheck);

  // The statements every call uses, prepared once.
  struct Statements {
    sqlite::Statement selectAll, upsert, remove, removeAll, begin, commit, dataVersion;
  };
  SqliteSettingsStore(std::filesystem::path file, SettingsDatabase database, Statements statements,
                      std::chrono::milliseconds otherWriterCheck);

  const std::filesystem::path& File() const { return file_; }
  // The file could not be opened for writing; what it held is shown, nothing is saved.
  bool ReadOnly() const { return database_.readOnly; }

  // Reads the table again now if another process has committed since it was last read. False
  // when the file could not be read (logged); the values in memory then stay.
  bool CatchUp() const;

 protected:
  std::optional<StoredValue> Load(std::string_view key) const override;
  bool Save(std::string_view key, StoredValue value) override;
  bool Remove(std::string_view key) override;
  bool RemoveAll() override;

 private:
  using Clock = std::chrono::steady_clock;

  // Replaces the values in memory with the file's, the changes it refused laid on top.
  bool ReadTable() const;
  bool ReadDataVersion(std::int64_t& version) const;
  // Runs change (which steps one statement) in a write transaction that first catches up with
  // other writers; SQLITE_DONE once it is committed.
  template <typename Change>
  int WriteThrough(Change change);
  // Logs the failure and ends any transaction the failed statement left open.
  void ReportWriteFailure(std::string_view what, int code);

  std::filesystem::path file_;
  SettingsDatabase database_;  // destroyed after the statements that use it
  Statements statements_;
  PendingWrites pending_;
  // The cache of the file: refreshed from const reads.
  std::chrono::milliseconds otherWriterCheck_;
  mutable StoredValues values_;
  mutable std::int64_t dataVersion_ = 0;
  mutable Clock::time_point nextCheck_;
  mutable bool otherWriterSeen_ = false;
};

}  // namespace bp
