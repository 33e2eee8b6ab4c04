#pragma once
// Thin RAII over the SQLite C API: owned connections and prepared statements, and a scoped
// use of a statement that always resets it, so no read transaction is left open by a
// statement that stopped at a row.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace bp::sqlite {

struct ConnectionCloser {
  void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

struct OpenResult {
  Connection connection;  // empty on failure
  int code = SQLITE_OK;
  std::string error;
};
// name is a file path, or a "file:" URI when flags hold SQLITE_OPEN_URI.
OpenResult Open(const std::string& name, int flags);

// Runs SQL without results (pragmas, schema); false with the message in error on failure.
bool Execute(sqlite3* connection, const char* sql, std::string& error);
// The first column of the first row of a query, as text ("" when there is no row);
// returns SQLITE_OK or the error code.
int QueryText(sqlite3* connection, const char* sql, std::string& result);

// The error of the connection's last call, for messages: "disk I/O error (code 778)".
std::string DescribeError(sqlite3* connection);
// Damage that a fresh file cures: not a database, or a malformed one.
bool IsDamage(int code);

class Statement;

// One execution of a prepared statement; resets it when it goes.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse();
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  // Parameters are numbered from 1. Texts are not copied: they must outlive this use.
  // A failed bind is reported by the next Step.
  StatementUse& Bind(int index, std::string_view text);
  StatementUse& Bind(int index, std::int64_t value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();

  int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
  std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string_view ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_;
  int bindError_ = SQLITE_OK;
};

// A statement prepared once and kept for the life of its connection.
class Statement {
 public:
  Statement() = default;
  // Check Valid(); the reason is in the connection's error.
  Statement(sqlite3* connection, std::string_view sql);

  bool Valid() const { return handle_ != nullptr; }
  StatementUse Use() const { return StatementUse(handle_.get()); }

 private:
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> handle_;
};

}  // namespace bp::sqlite
