#pragma once
// Every key of a saved game with its kind and value, one a line, straight from its SQLite
// file (a test that includes this links SQLite).

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace bp::test {

inline std::string StoreRows(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM settings ORDER BY key", -1, &query,
                       nullptr);
    while (query && sqlite3_step(query) == SQLITE_ROW) {
      for (int column = 0; column < 3; ++column) {
        rows += reinterpret_cast<const char*>(sqlite3_column_text(query, column));
        rows += column < 2 ? " " : "\n";
      }
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return rows;
}

}  // namespace bp::test
