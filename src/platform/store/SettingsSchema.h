#pragma once
// The settings file's one table and the statements the store keeps prepared. Shared with the
// benchmark, which runs the raw SQL the store is measured against.
//
// `kind` is the StoredKind (0 int, 1 float, 2 text). A float is kept as its 32-bit pattern in
// an integer: SQLite would widen it to a double and turn NaN into NULL.

namespace bp::settings_schema {

inline constexpr const char* kTable = "settings";
inline constexpr const char* kColumns[] = {"key", "kind", "value"};

inline constexpr const char* kCreate =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
    " WITHOUT ROWID";
// Only WAL is safe against a crash mid-write at NORMAL synchronicity.
inline constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
inline constexpr const char* kSynchronous = "PRAGMA synchronous=NORMAL";
inline constexpr int kBusyTimeoutMs = 1000;

// A point read; the store reads the whole table instead, the benchmark's raw read uses this.
inline constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
inline constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
inline constexpr const char* kDeleteAll = "DELETE FROM settings";
inline constexpr const char* kSelectAll = "SELECT key, kind, value FROM settings";
// A write takes the lock first, so that what another process committed is seen before it.
inline constexpr const char* kBegin = "BEGIN IMMEDIATE";
inline constexpr const char* kCommit = "COMMIT";
// Changes only when another connection commits.
inline constexpr const char* kDataVersion = "PRAGMA data_version";

}  // namespace bp::settings_schema
