#include "platform/store/SqliteSettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/store/KeepWritten.h"
#include "platform/store/SettingsSchema.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace bp {
namespace {

namespace schema = settings_schema;

std::int64_t EncodedNumber(const StoredValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  return std::bit_cast<std::uint32_t>(std::get<float>(value));
}

// Empty for rows this build did not write (edited by hand, or a newer kind).
std::optional<StoredValue> DecodeRow(const sqlite::StatementUse& row) {
  const std::int64_t kind = row.ColumnInt(0);
  const int type = row.ColumnType(1);
  if (kind == static_cast<int>(StoredKind::Text) && type == SQLITE_TEXT) {
    return std::optional<StoredValue>(std::in_place, std::in_place_type<std::string>,
                                      row.ColumnText(1));
  }
  if (type != SQLITE_INTEGER) return std::nullopt;
  const std::int64_t number = row.ColumnInt(1);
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
  SqliteSettingsStore::Statements statements{{connection, schema::kSelect},
                                             {connection, schema::kUpsert},
                                             {connection, schema::kDelete},
                                             {connection, schema::kDeleteAll},
                                             {connection, schema::kListKeys}};
  for (const sqlite::Statement* statement :
       {&statements.select, &statements.upsert, &statements.remove, &statements.removeAll,
        &statements.listKeys}) {
    if (!statement->Valid()) return std::nullopt;
  }
  return statements;
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& file) {
  std::optional<SettingsDatabase> database = OpenOrRecoverSettingsDatabase(file);
  if (!database) return nullptr;
  std::optional<Statements> statements = Prepare(database->connection.get());
  if (!statements) {
    Log::Error("Cannot use the settings file {}: {}", file.string(),
               sqlite::DescribeError(database->connection.get()));
    return nullptr;
  }
  return std::make_unique<SqliteSettingsStore>(file, *std::move(database), *std::move(statements));
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, SettingsDatabase database,
                                         Statements statements)
    : file_(std::move(file)), database_(std::move(database)), statements_(std::move(statements)) {}

std::optional<StoredValue> SqliteSettingsStore::Load(std::string_view key) const {
  if (!pending_.Empty()) {
    const PendingWrites::Entry entry = pending_.Find(key);
    if (entry.override == PendingWrites::Override::Deleted) return std::nullopt;
    if (entry.override == PendingWrites::Override::Value) return *entry.value;
  }
  return LoadFromFile(key);
}

std::optional<StoredValue> SqliteSettingsStore::LoadFromFile(std::string_view key) const {
  sqlite::StatementUse use = statements_.select.Use();
  use.Bind(1, key);
  const int code = use.Step();
  if (code == SQLITE_ROW) return DecodeRow(use);
  if (code != SQLITE_DONE) {
    Log::Error("Cannot read setting \"{}\" from {}: {}", key, file_.string(),
               sqlite::DescribeError(database_.connection.get()));
  }
  return std::nullopt;
}

bool SqliteSettingsStore::Save(std::string_view key, StoredValue value) {
  int code = SQLITE_OK;
  {
    sqlite::StatementUse use = statements_.upsert.Use();
    use.Bind(1, key).Bind(2, static_cast<std::int64_t>(value.index()));
    if (const auto* text = std::get_if<std::string>(&value)) {
      use.Bind(3, *text);
    } else {
      use.Bind(3, EncodedNumber(value));
    }
    code = use.Step();
  }
  if (code == SQLITE_DONE) {
    pending_.Forget(key);
    KeepWritten();
    return true;
  }
  ReportWriteFailure(key, code);
  pending_.KeepValue(key, std::move(value));
  return false;
}

bool SqliteSettingsStore::Remove(std::string_view key) {
  const int code = statements_.remove.Use().Bind(1, key).Step();
  if (code == SQLITE_DONE) {
    pending_.Forget(key);
    KeepWritten();
    return true;
  }
  ReportWriteFailure(key, code);
  pending_.KeepDeleted(key);
  return false;
}

bool SqliteSettingsStore::RemoveAll() {
  const int code = statements_.removeAll.Use().Step();
  if (code == SQLITE_DONE) {
    pending_.Clear();
    KeepWritten();
    return true;
  }
  ReportWriteFailure("(all keys)", code);
  pending_.KeepAllDeleted(KeysInFile());
  return false;
}

void SqliteSettingsStore::ReportWriteFailure(std::string_view what, int code) {
  sqlite3* connection = database_.connection.get();
  Log::Error("Cannot save setting \"{}\" to {}: {} (code {}); it holds for this run only", what,
             file_.string(), sqlite3_errstr(code), code);
  // A full disk can leave the transaction open; it must not swallow the next writes.
  if (!sqlite3_get_autocommit(connection)) {
    std::string ignored;
    sqlite::Execute(connection, "ROLLBACK", ignored);
  }
}

std::vector<std::string> SqliteSettingsStore::KeysInFile() const {
  std::vector<std::string> keys;
  sqlite::StatementUse use = statements_.listKeys.Use();
  while (use.Step() == SQLITE_ROW) keys.emplace_back(use.ColumnText(0));
  return keys;
}

}  // namespace bp
