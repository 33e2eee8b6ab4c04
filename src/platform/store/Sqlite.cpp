/*
 * Wraps opening, running and reading through SQLite so that handles are released with their
 * owners. A Statement is compiled once and lent out through StatementUse, where binds come first,
 * then Step, then column reads while a row is current. Errors are passed back as codes or text for
 * the caller to log.
 */
#include "platform/store/Sqlite.h"

#include <fmt/format.h>

#include <cassert>
#include <climits>

namespace bp::sqlite {

OpenResult Open(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // Even a failed open hands back a connection, which carries the message and must be closed.
  Connection connection(raw);
  if (code == SQLITE_OK) {
    // Makes later calls return detailed codes, which is why comparisons elsewhere mask them to the
    // low byte.
    sqlite3_extended_result_codes(raw, 1);
    return {std::move(connection), code, {}};
  }
  std::string error =
      raw ? DescribeError(raw) : fmt::format("{} (code {})", sqlite3_errstr(code), code);
  return {Connection(), code, std::move(error)};
}

bool Execute(sqlite3* connection, const char* sql, std::string& error) {
  if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = DescribeError(connection);
  return false;
}

int QueryText(sqlite3* connection, const char* sql, std::string& result) {
  const Statement statement(connection, sql);
  if (!statement.Valid()) return sqlite3_extended_errcode(connection);
  StatementUse use = statement.Use();
  const int code = use.Step();
  if (code == SQLITE_ROW) {
    result = use.ColumnText(0);
    return SQLITE_OK;
  }
  result.clear();
  // No row is a success with empty text; result is left unchanged on an error.
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string DescribeError(sqlite3* connection) {
  return fmt::format("{} (code {})", sqlite3_errmsg(connection),
                     sqlite3_extended_errcode(connection));
}

bool IsDamage(int code) {
  // Extended codes keep the primary one in the low byte: 267 is 256 + 11, and 11 is
  // SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

StatementUse::~StatementUse() {
  sqlite3_reset(statement_);
  // Resetting keeps the bindings, so they are cleared separately; otherwise the statement would go
  // on pointing at texts whose owners may be gone.
  sqlite3_clear_bindings(statement_);
}

StatementUse& StatementUse::Bind(int index, std::string_view text) {
  // Longer texts than an int can count are refused rather than cut.
  const int code = text.size() > INT_MAX
                       ? SQLITE_TOOBIG
                       : sqlite3_bind_text(statement_, index, text.data(),
                                           static_cast<int>(text.size()), SQLITE_STATIC);
  // The first failure is kept, so a later successful bind in the chain cannot hide it.
  if (bindError_ == SQLITE_OK) bindError_ = code;
  return *this;
}

StatementUse& StatementUse::Bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(statement_, index, value);
  if (bindError_ == SQLITE_OK) bindError_ = code;
  return *this;
}

int StatementUse::Step() {
  // Running with a parameter missing would treat it as NULL, so a failed bind stops the execution.
  if (bindError_ != SQLITE_OK) return bindError_;
  return sqlite3_step(statement_);
}

std::string_view StatementUse::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (text == nullptr) return {};
  // The length is asked for after the text, since fetching the text may convert the value and
  // change its size. The view is valid only until the next Step or reset.
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

Statement::Statement(sqlite3* connection, std::string_view sql) {
  assert(sql.size() < INT_MAX);
  sqlite3_stmt* raw = nullptr;
  // The persistent flag tells SQLite that the statement will be kept and reused. On failure the
  // handle stays empty.
  if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()),
                         SQLITE_PREPARE_PERSISTENT, &raw, nullptr) == SQLITE_OK) {
    handle_.reset(raw);
  }
}

}  // namespace bp::sqlite
