/*
 * Answers settings reads from a map in memory and sends every change to an SQLite table in a
 * transaction of its own. Open prepares the statements and loads the table before the store is
 * handed out. Save, Remove and RemoveAll share WriteThrough, which takes the write lock, reads in
 * what other processes committed, runs the one change and commits. Only then do they touch the
 * map, because that catch-up may replace it whole. A refused change goes into pending_, which
 * ReadTable lays over the rows on each reload.
 */
#include "platform/store/SqliteSettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/KeepWritten.h"
#include "platform/store/SettingsSchema.h"

#include <bit>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace bp {
namespace {

namespace schema = settings_schema;

// Takes an int or a float only; a text would make std::get throw. The float's bits pass through an
// unsigned type so that the result is never negative, which DecodeRow requires: 1.0f becomes
// 1065353216 and -0.0f becomes 2147483648.
std::int64_t EncodedNumber(const StoredValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  return std::bit_cast<std::uint32_t>(std::get<float>(value));
}

// A row of (key, kind, value). Empty for rows this build did not write (edited by hand, or a
// newer kind).
std::optional<StoredValue> DecodeRow(const sqlite::StatementUse& row) {
  const std::int64_t kind = row.ColumnInt(1);
  const int type = row.ColumnType(2);
  if (kind == static_cast<int>(StoredKind::Text) && type == SQLITE_TEXT) {
    // Builds an owned string here, since the row's text lasts only until the statement is stepped
    // or reset.
    return std::optional<StoredValue>(std::in_place, std::in_place_type<std::string>,
                                      row.ColumnText(2));
  }
  // SQLite would convert a text or a real to an integer on request, so the stored type is checked
  // before the number is read.
  if (type != SQLITE_INTEGER) return std::nullopt;
  const std::int64_t number = row.ColumnInt(2);
  // A number outside the range is rejected, not wrapped: 2147483648 under the Int kind would
  // otherwise read as -2147483648.
  if (kind == static_cast<int>(StoredKind::Int) &&
      number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::int32_t>::max()) {
    return std::optional<StoredValue>(std::in_place, static_cast<std::int32_t>(number));
  }
  if (kind == static_cast<int>(StoredKind::Float) && number >= 0 &&
      number <= std::numeric_limits<std::uint32_t>::max()) {
    return std::optional<StoredValue>(std::in_place,
                                      std::bit_cast<float>(static_cast<std::uint32_t>(number)));
  }
  return std::nullopt;
}

std::optional<SqliteSettingsStore::Statements> Prepare(sqlite3* connection) {
  // The initializers go by position and must follow the member order of Statements.
  SqliteSettingsStore::Statements statements{
      {connection, schema::kSelectAll},  {connection, schema::kUpsert},
      {connection, schema::kDelete},     {connection, schema::kDeleteAll},
      {connection, schema::kBegin},      {connection, schema::kCommit},
      {connection, schema::kDataVersion}};
  for (const sqlite::Statement* statement :
       {&statements.selectAll, &statements.upsert, &statements.remove, &statements.removeAll,
        &statements.begin, &statements.commit, &statements.dataVersion}) {
    if (!statement->Valid()) return std::nullopt;
  }
  return statements;
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(
    const std::filesystem::path& file, std::chrono::milliseconds otherWriterCheck) {
  std::optional<SettingsDatabase> database = OpenOrRecoverSettingsDatabase(file);
  if (!database) return nullptr;
  std::optional<Statements> statements = Prepare(database->connection.get());
  if (!statements) {
    Log::Error("Cannot use the settings file {}: {}", file.string(),
               sqlite::DescribeError(database->connection.get()));
    return nullptr;
  }
  // Moving the connection's owner leaves the sqlite3 pointer unchanged, so the statements prepared
  // on it stay valid.
  auto store = std::make_unique<SqliteSettingsStore>(file, *std::move(database),
                                                     *std::move(statements), otherWriterCheck);
  // The version first: a commit between the two reads is then read again, not missed.
  if (!store->ReadDataVersion(store->dataVersion_) || !store->ReadTable()) return nullptr;
  return store;
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, SettingsDatabase database,
                                         Statements statements,
                                         std::chrono::milliseconds otherWriterCheck)
    : file_(std::move(file)),
      database_(std::move(database)),
      statements_(std::move(statements)),
      otherWriterCheck_(otherWriterCheck),
      nextCheck_(Clock::now() + otherWriterCheck) {}

std::optional<StoredValue> SqliteSettingsStore::Load(std::string_view key) const {
  // With the default 16 ms, a read 5 ms after the last check uses the map alone. If the catch-up
  // fails, the read is answered from the values already held.
  if (Clock::now() >= nextCheck_) CatchUp();
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool SqliteSettingsStore::CatchUp() const {
  // Set before the file is asked, so a file that cannot be read is not tried, and logged, again on
  // every read within the interval.
  nextCheck_ = Clock::now() + otherWriterCheck_;
  std::int64_t version = 0;
  if (!ReadDataVersion(version)) return false;
  // This connection's own commits leave the version unchanged, so the store's own writes do not
  // cause a reload.
  if (version == dataVersion_) return true;
  dataVersion_ = version;
  if (!std::exchange(otherWriterSeen_, true)) {
    Log::Warning("Another process is changing the settings file {}; its changes are read in",
                 file_.string());
  }
  return ReadTable();
}

bool SqliteSettingsStore::ReadDataVersion(std::int64_t& version) const {
  sqlite::StatementUse use = statements_.dataVersion.Use();
  if (use.Step() != SQLITE_ROW) {
    Log::Error("Cannot check the settings file {} for changes: {}", file_.string(),
               sqlite::DescribeError(database_.connection.get()));
    return false;
  }
  version = use.ColumnInt(0);
  return true;
}

bool SqliteSettingsStore::ReadTable() const {
  // Filled apart from values_, so an error halfway through the rows leaves the previous values
  // whole.
  StoredValues values;
  sqlite::StatementUse use = statements_.selectAll.Use();
  int code = SQLITE_OK;
  while ((code = use.Step()) == SQLITE_ROW) {
    // A row that cannot be decoded is skipped: its key reads as missing, while the row stays in
    // the file until that key is written or deleted.
    if (std::optional<StoredValue> value = DecodeRow(use)) {
      values.insert_or_assign(std::string(use.ColumnText(0)), *std::move(value));
    }
  }
  if (code != SQLITE_DONE) {
    Log::Error("Cannot read the settings from {}: {}", file_.string(),
               sqlite::DescribeError(database_.connection.get()));
    return false;
  }
  // Without this, a reload would bring back the file's older values for changes it had refused.
  pending_.ApplyTo(values);
  values_ = std::move(values);
  return true;
}

template <typename Change>
int SqliteSettingsStore::WriteThrough(Change change) {
  int code = statements_.begin.Use().Step();
  if (code != SQLITE_DONE) return code;
  // Inside the lock: nothing another process commits can slip in before this change.
  CatchUp();
  // The change's statement use ends inside the call, so the statement is reset before the commit
  // runs. An error here skips the commit and leaves any open transaction to ReportWriteFailure.
  code = change();
  if (code == SQLITE_DONE) code = statements_.commit.Use().Step();
  return code;
}

bool SqliteSettingsStore::Save(std::string_view key, StoredValue value) {
  const int code = WriteThrough([&] {
    sqlite::StatementUse use = statements_.upsert.Use();
    // The variant index is the stored kind: 0 int, 1 float, 2 text.
    use.Bind(1, key).Bind(2, static_cast<std::int64_t>(value.index()));
    if (const auto* text = std::get_if<std::string>(&value)) {
      // The text is bound without a copy, so value may be moved from only after WriteThrough has
      // returned.
      use.Bind(3, *text);
    } else {
      use.Bind(3, EncodedNumber(value));
    }
    return use.Step();
  });
  const bool saved = code == SQLITE_DONE;
  if (saved) {
    // An earlier refused change to this key must go, or the next reload would lay it over the
    // value just saved.
    pending_.Forget(key);
    KeepWritten();
  } else {
    ReportWriteFailure(key, code);
    pending_.KeepValue(key, value);
  }
  values_.insert_or_assign(std::string(key), std::move(value));
  return saved;
}

bool SqliteSettingsStore::Remove(std::string_view key) {
  // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as saved.
  const int code = WriteThrough([&] { return statements_.remove.Use().Bind(1, key).Step(); });
  const bool saved = code == SQLITE_DONE;
  if (saved) {
    pending_.Forget(key);
    KeepWritten();
  } else {
    ReportWriteFailure(key, code);
    pending_.KeepDeleted(key);
  }
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  return saved;
}

bool SqliteSettingsStore::RemoveAll() {
  const int code = WriteThrough([&] { return statements_.removeAll.Use().Step(); });
  const bool saved = code == SQLITE_DONE;
  if (saved) {
    pending_.Clear();
    KeepWritten();
  } else {
    ReportWriteFailure("(all keys)", code);
    // The keys have to be collected before values_ is cleared below, so that later reloads keep
    // them deleted.
    std::vector<std::string> keys;
    for (const auto& entry : values_) keys.push_back(entry.first);
    pending_.KeepAllDeleted(keys);
  }
  values_.clear();
  return saved;
}

void SqliteSettingsStore::ReportWriteFailure(std::string_view what, int code) {
  sqlite3* connection = database_.connection.get();
  Log::Error("Cannot save setting \"{}\" to {}: {} (code {}); it holds for this run only", what,
             file_.string(), sqlite3_errstr(code), code);
  // A failed statement or commit can leave the transaction open; it must not swallow the next
  // writes.
  if (!sqlite3_get_autocommit(connection)) {
    // Reached only with a transaction still open. A refused BEGIN opens none, and SQLite may
    // itself have rolled back after an error such as a full disk.
    std::string ignored;
    sqlite::Execute(connection, "ROLLBACK", ignored);
  }
}

}  // namespace bp
