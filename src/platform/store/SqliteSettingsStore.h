#pragma once
// The settings store on an SQLite file: one key-value table in WAL mode at synchronous=NORMAL,
// so each write is its own transaction, visible at once and kept through a crash of the game
// (only a power cut can roll back the last writes).
//
// A write the file refuses (full disk, read-only folder) is logged and kept in memory, so the
// run still sees it; reads that fail are logged and answer the caller's default.

#include "platform/store/PendingWrites.h"
#include "platform/store/SettingsDatabase.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/Sqlite.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bp {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // Opens or creates the store at file; a damaged file is moved aside first. Empty, with an
  // error logged, when no store can be opened or created there.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& file);

  // The statements every call uses, prepared once.
  struct Statements {
    sqlite::Statement select, upsert, remove, removeAll, listKeys;
  };
  SqliteSettingsStore(std::filesystem::path file, SettingsDatabase database, Statements statements);

  const std::filesystem::path& File() const { return file_; }

 protected:
  std::optional<StoredValue> Load(std::string_view key) const override;
  bool Save(std::string_view key, StoredValue value) override;
  bool Remove(std::string_view key) override;
  bool RemoveAll() override;

 private:
  std::optional<StoredValue> LoadFromFile(std::string_view key) const;
  // Logs the failure and ends any transaction the failed statement left open.
  void ReportWriteFailure(std::string_view what, int code);
  std::vector<std::string> KeysInFile() const;

  std::filesystem::path file_;
  SettingsDatabase database_;  // destroyed after the statements that use it
  Statements statements_;
  PendingWrites pending_;
};

}  // namespace bp
