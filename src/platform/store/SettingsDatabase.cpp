/*
 * Opens the settings file and decides whether the game can use it. Each attempt connects, inspects
 * the file without writing, and turns the result into opened, damaged or failed. Writing is tried
 * first, then plain reading, then reading the main file alone. Damage leads to the file being
 * moved aside and a new one started, while a failure leaves it in place, so the difference between
 * the two decides what happens to the player's progress.
 */
#include "platform/store/SettingsDatabase.h"

#include "platform/engine/Log.h"
#include "platform/store/SettingsSchema.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <iterator>
#include <system_error>
#include <vector>

namespace bp {
namespace {

namespace schema = settings_schema;
namespace fs = std::filesystem;

DatabaseOpening Failure(OpenOutcome outcome, std::string problem) {
  return {outcome, {}, std::move(problem)};
}

// The choice matters to recovery: a damaged file is moved aside, a failed one stays where it is.
DatabaseOpening FailureFromCode(sqlite3* connection, int code) {
  const auto outcome = sqlite::IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Failed;
  return Failure(outcome, sqlite::DescribeError(connection));
}

// Foreign means that the file holds something, but no settings table that our reads and writes
// fit; Judge treats it as damaged.
enum class SchemaState { Ours, Empty, Foreign };

struct Column {
  std::string name;
  bool primaryKey = false;
  bool required = false;  // NOT NULL without a default: our writes would leave it empty
};

// Ours when the settings table has our columns with the key as its primary key. Columns
// added by someone else are fine as long as our writes can leave them out.
bool HoldsOurTable(const std::vector<Column>& columns) {
  const auto find = [&](const char* name) {
    return std::find_if(columns.begin(), columns.end(),
                        [&](const Column& column) { return column.name == name; });
  };
  // Once this loop has passed, each of our columns is known to exist, so the result of find can be
  // dereferenced below.
  for (const char* name : schema::kColumns) {
    if (find(name) == columns.end()) return false;
  }
  const auto primaryKeys = std::count_if(columns.begin(), columns.end(),
                                         [](const Column& column) { return column.primaryKey; });
  // The key must be the whole primary key. As part of a composite one it could occur in several
  // rows.
  if (primaryKeys != 1 || !find(schema::kColumns[0])->primaryKey) return false;
  // An added column "note TEXT" is accepted; "note TEXT NOT NULL" is not, because an insert that
  // leaves it out would fail.
  return std::none_of(columns.begin(), columns.end(), [](const Column& column) {
    const bool ours = std::find(std::begin(schema::kColumns), std::end(schema::kColumns),
                                std::string_view(column.name)) != std::end(schema::kColumns);
    return !ours && column.required;
  });
}

// Empty for a new file.
int ReadSchemaState(sqlite3* connection, SchemaState& state) {
  std::string objects;
  int code = sqlite::QueryText(connection, "SELECT count(*) FROM sqlite_schema", objects);
  if (code != SQLITE_OK) return code;
  if (objects == "0") {
    state = SchemaState::Empty;
    return SQLITE_OK;
  }
  const sqlite::Statement info(
      connection, "SELECT name, pk, \"notnull\", dflt_value IS NULL FROM pragma_table_info(?1)");
  if (!info.Valid()) return sqlite3_extended_errcode(connection);
  sqlite::StatementUse use = info.Use();
  use.Bind(1, std::string_view(schema::kTable));
  std::vector<Column> columns;
  while ((code = use.Step()) == SQLITE_ROW) {
    // A column declared NOT NULL DEFAULT 0 reads as 1 and 0 here, so it is not required.
    columns.push_back({std::string(use.ColumnText(0)), use.ColumnInt(1) != 0,
                       use.ColumnInt(2) != 0 && use.ColumnInt(3) != 0});
  }
  // The loop also ends on an error, and a partly read column list must not be judged.
  if (code != SQLITE_DONE) return code;
  state = HoldsOurTable(columns) ? SchemaState::Ours : SchemaState::Foreign;
  return SQLITE_OK;
}

// Reads only, so that a file that is not ours is moved aside unchanged.
int Inspect(sqlite3* connection, SchemaState& state, std::string& problem) {
  std::string verdict;
  const int code = sqlite::QueryText(connection, "PRAGMA quick_check", verdict);
  if (code != SQLITE_OK) return code;
  if (verdict != "ok") {
    // The query itself succeeded, so the connection has no error to describe; the text set here
    // tells Judge to use it instead.
    problem = "integrity check: " + verdict;
    return SQLITE_CORRUPT;
  }
  return ReadSchemaState(connection, state);
}

// The verdict on an inspected file; the connection is kept only when it is usable.
DatabaseOpening Judge(SettingsDatabase database, int code, SchemaState state,
                      const std::string& problem) {
  // The database is owned by this function, so on the failing paths its connection closes on
  // return.
  if (code != SQLITE_OK) {
    if (problem.empty()) return FailureFromCode(database.connection.get(), code);
    return Failure(OpenOutcome::Damaged, problem);
  }
  if (state == SchemaState::Foreign) {
    return Failure(OpenOutcome::Damaged, "it does not hold a settings table the game can use");
  }
  return {OpenOutcome::Opened, std::move(database), {}};
}

// Runs last, so the table is made only in a file that passed inspection and can be written.
DatabaseOpening CreateTableIfNew(DatabaseOpening opening, SchemaState state) {
  std::string error;
  if (state == SchemaState::Empty &&
      !sqlite::Execute(opening.database.connection.get(), schema::kCreate, error)) {
    return Failure(OpenOutcome::Failed, "cannot create the settings table: " + error);
  }
  return opening;
}

// Percent-encodes everything but unreserved characters, so no path can add URI parameters.
std::string FileUri(const fs::path& file, std::string_view parameter) {
  std::string uri = "file:";
  // The bytes are taken as unsigned because isalnum is undefined for negative values. A file named
  // "a b?.db" becomes "a%20b%3F.db", so its question mark does not start the parameters.
  for (const unsigned char c : file.string()) {
    const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return fmt::format("{}?{}", uri, parameter);
}

DatabaseOpening OpenReadOnlyWith(const fs::path& file, std::string_view parameter) {
  sqlite::OpenResult opened = sqlite::Open(
      FileUri(file, parameter), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
  if (!opened.connection) return Failure(OpenOutcome::Failed, opened.error);
  sqlite3_busy_timeout(opened.connection.get(), schema::kBusyTimeoutMs);
  SchemaState state = SchemaState::Foreign;
  std::string problem;
  const int code = Inspect(opened.connection.get(), state, problem);
  DatabaseOpening opening = Judge({std::move(opened.connection), true}, code, state, problem);
  // An empty database passes inspection, but read-only there is no way to create its table.
  if (opening.outcome == OpenOutcome::Opened && state == SchemaState::Empty) {
    return Failure(OpenOutcome::Failed, "the file is new and cannot be written");
  }
  return opening;
}

// A log that is missing, empty or not a regular file counts as holding nothing, as does one whose
// size cannot be read.
bool LogHoldsChanges(const fs::path& file) {
  const fs::path log = file.string() + "-wal";
  std::error_code failure;
  return fs::is_regular_file(log, failure) && fs::file_size(log, failure) > 0 && !failure;
}

// The saved progress of a file the run cannot write. Read-only, SQLite still reads the
// write-ahead log when it can reach the log's index; when it cannot (a read-only folder without
// the index, a full disk, a log that is not a file), the main file is read alone as immutable.
DatabaseOpening OpenReadOnly(const fs::path& file) {
  DatabaseOpening opening = OpenReadOnlyWith(file, "mode=ro");
  // Only a failure goes on to the second attempt; a file found damaged is reported as such at
  // once.
  if (opening.outcome != OpenOutcome::Failed) return opening;
  opening = OpenReadOnlyWith(file, "immutable=1");
  if (opening.outcome == OpenOutcome::Opened && LogHoldsChanges(file)) {
    Log::Warning("Settings file {}: the last changes in its write-ahead log cannot be read",
                 file.string());
  }
  return opening;
}

// Read and write, set up for crash safety; Failed when the file can only be read.
DatabaseOpening OpenForWriting(const fs::path& file) {
  sqlite::OpenResult opened =
      sqlite::Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
  if (!opened.connection) return Failure(OpenOutcome::Failed, opened.error);
  sqlite3* connection = opened.connection.get();
  // Set before the first query, so that the inspection already waits for a lock held by another
  // connection.
  sqlite3_busy_timeout(connection, schema::kBusyTimeoutMs);

  SchemaState state = SchemaState::Foreign;
  std::string problem;
  const int inspected = Inspect(connection, state, problem);
  // On success the connection moves into the opening and the raw pointer stays valid; otherwise it
  // is closed here, which is why the next line returns before the pointer is used again.
  DatabaseOpening opening = Judge({std::move(opened.connection), false}, inspected, state, problem);
  if (opening.outcome != OpenOutcome::Opened) return opening;
  // SQLite falls back to reading a file it may not write.
  if (sqlite3_db_readonly(connection, "main") == 1) {
    return Failure(OpenOutcome::Failed, "the file is read-only");
  }

  std::string mode;
  // Changing the journal mode can write to the file, so it waits until the file has been inspected
  // and found writable.
  const int code = sqlite::QueryText(connection, schema::kJournalMode, mode);
  if (code != SQLITE_OK) return FailureFromCode(connection, code);
  // SQLite answers with the mode now in effect and may keep another one without an error. The
  // store still works then, so this is a warning.
  if (mode != "wal") Log::Warning("Settings file {} runs without a write-ahead log", file.string());
  std::string error;
  if (!sqlite::Execute(connection, schema::kSynchronous, error)) {
    return Failure(OpenOutcome::Failed, error);
  }
  return CreateTableIfNew(std::move(opening), state);
}

// The stamp has no colons or spaces, so it fits in a file name, and its 16 characters sort in
// order of time.
std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

fs::path UnusedAsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path candidate = base;
  std::error_code ignored;
  // On POSIX a rename replaces an existing file, so a name already taken must be avoided: a second
  // file moved aside in the same second gets "-2", a third "-3".
  for (int n = 2; fs::exists(candidate, ignored); ++n) candidate = fmt::format("{}-{}", base, n);
  return candidate;
}

}  // namespace

DatabaseOpening OpenSettingsDatabase(const fs::path& file) {
  DatabaseOpening writable = OpenForWriting(file);
  if (writable.outcome != OpenOutcome::Failed) return writable;
  DatabaseOpening readable = OpenReadOnly(file);
  if (readable.outcome == OpenOutcome::Opened) {
    // The opening succeeded, but the reason why writing failed is carried along for the caller to
    // log.
    readable.problem = std::move(writable.problem);
    return readable;
  }
  // Damage that only the reading attempt could see must reach the caller as damage, or the file
  // would not be moved aside.
  if (readable.outcome == OpenOutcome::Damaged) return readable;
  writable.problem += "; nor read-only: " + readable.problem;
  return writable;
}

std::optional<SettingsDatabase> OpenOrRecoverSettingsDatabase(const fs::path& file) {
  DatabaseOpening opening = OpenSettingsDatabase(file);
  if (opening.outcome == OpenOutcome::Damaged) {
    std::string error;
    // No connection is open on the file here, since Judge gave none back for a damaged one.
    const std::optional<fs::path> aside = MoveAside(file, error);
    if (!aside) {
      Log::Error("Settings file {} is unreadable ({}) and cannot be moved aside: {}", file.string(),
                 opening.problem, error);
      return std::nullopt;
    }
    Log::Error("Settings file {} is unreadable ({}); moved it to {} and started afresh",
               file.string(), opening.problem, aside->string());
    // Tried once more, not in a loop: if the new file is judged damaged too, the check below gives
    // up.
    opening = OpenSettingsDatabase(file);
  }
  if (opening.outcome != OpenOutcome::Opened) {
    Log::Error("Cannot open the settings file {}: {}", file.string(), opening.problem);
    return std::nullopt;
  }
  if (opening.database.readOnly) {
    Log::Error(
        "Settings file {} cannot be written ({}): the saved progress is shown, but "
        "progress made now cannot be saved and ends with this run",
        file.string(), opening.problem);
  }
  return std::move(opening.database);
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  const fs::path aside = UnusedAsideName(file);
  std::error_code failure;
  fs::rename(file, aside, failure);
  if (failure) {
    error = failure.message();
    return std::nullopt;
  }
  // A log left beside the fresh file would be replayed into it.
  const fs::path log = file.string() + "-wal";
  if (fs::exists(log, failure)) {
    // The log keeps the name that SQLite expects beside the moved file, so its changes stay with
    // the old database. If it cannot be moved it is deleted.
    fs::rename(log, aside.string() + "-wal", failure);
    if (failure) fs::remove(log, failure);
    if (failure) {
      error = "cannot remove its write-ahead log: " + failure.message();
      // The main file has already moved, yet this counts as failure, so the caller does not create
      // a new database next to the old log.
      return std::nullopt;
    }
  }
  // This is the log's shared-memory index, which SQLite rebuilds when needed, so a failure to
  // remove it is ignored.
  fs::remove(file.string() + "-shm", failure);
  return aside;
}

}  // namespace bp
