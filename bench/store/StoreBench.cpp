// Reads and writes through SettingsStore next to raw sqlite3 calls on a file set up the same
// way (same pragmas, statements prepared once): a raw autocommit upsert against the store's
// write-through transaction, and the raw point read that the store's read from memory
// replaces.

#include "../support/ScratchFolder.h"
#include "platform/store/SettingsDatabase.h"
#include "platform/store/SettingsSchema.h"
#include "platform/store/SqliteSettingsStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace schema = bp::settings_schema;

// One key for all four benchmarks, so after the first write each further one updates an existing
// entry instead of growing the file.
constexpr const char* kKey = "money";

using bp::bench::ScratchFolder;

// The settings file in a benchmark's scratch folder.
fs::path SettingsFile(const ScratchFolder& folder) {
  return folder.Path() / "settings.db";
}

// The raw side: one connection opened exactly as the store opens its file.
class RawSettings {
 public:
  // The connection moves into its member first, because Prepare reads it from there. Any failure
  // aborts, as there would be nothing to measure.
  explicit RawSettings(const fs::path& file) {
    std::optional<bp::SettingsDatabase> database = bp::OpenOrRecoverSettingsDatabase(file);
    if (!database) std::abort();
    database_ = std::move(*database);
    upsert_ = Prepare(schema::kUpsert);
    select_ = Prepare(schema::kSelect);
  }
  // Runs before `database_` is destroyed, which matters because SQLite will not fully close a
  // connection that still has prepared statements.
  ~RawSettings() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(select_);
  }
  // A copy would finalize the same statements twice.
  RawSettings(const RawSettings&) = delete;
  RawSettings& operator=(const RawSettings&) = delete;

  void SetInt(const char* key, std::int32_t value) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so `key` must live until the
    // bindings are cleared below.
    sqlite3_bind_text(upsert_, 1, key, -1, SQLITE_STATIC);
    // The 0 marks the entry as an integer; GetInt accepts only rows with that mark.
    sqlite3_bind_int64(upsert_, 2, 0);
    sqlite3_bind_int64(upsert_, 3, value);
    if (sqlite3_step(upsert_) != SQLITE_DONE) std::abort();
    // A stepped statement must be reset before it can be bound again.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
  }

  std::int32_t GetInt(const char* key, std::int32_t fallback) {
    sqlite3_bind_text(select_, 1, key, -1, SQLITE_STATIC);
    std::int32_t result = fallback;
    // A missing row, a different type mark or a failed step all leave the fallback in place.
    if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_int64(select_, 0) == 0) {
      result = static_cast<std::int32_t>(sqlite3_column_int64(select_, 1));
    }
    // After a row the statement is still active; the reset ends the read so that it does not stay
    // open.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
  }

 private:
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused many times.
    if (sqlite3_prepare_v3(database_.connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
      std::abort();
    }
    return statement;
  }

  bp::SettingsDatabase database_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};

void StoreWriteInt(benchmark::State& state) {
  ScratchFolder folder;
  // Declared after the folder, so the store is destroyed before it.
  auto store = bp::SqliteSettingsStore::Open(SettingsFile(folder));
  std::int32_t value = 0;
  // Counting up makes each write change the stored value.
  for (auto _ : state) benchmark::DoNotOptimize(store->SetInt(kKey, ++value));
  state.SetItemsProcessed(state.iterations());
}

void RawWriteInt(benchmark::State& state) {
  ScratchFolder folder;
  RawSettings raw(SettingsFile(folder));
  std::int32_t value = 0;
  for (auto _ : state) raw.SetInt(kKey, ++value);
  state.SetItemsProcessed(state.iterations());
}

void StoreReadInt(benchmark::State& state) {
  ScratchFolder folder;
  auto store = bp::SqliteSettingsStore::Open(SettingsFile(folder));
  store->SetInt(kKey, 42);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(kKey, 0));
  state.SetItemsProcessed(state.iterations());
}

void RawReadInt(benchmark::State& state) {
  ScratchFolder folder;
  RawSettings raw(SettingsFile(folder));
  // Written once outside the loop, so the timed reads find a row rather than the fallback.
  raw.SetInt(kKey, 42);
  for (auto _ : state) benchmark::DoNotOptimize(raw.GetInt(kKey, 0));
  state.SetItemsProcessed(state.iterations());
}

// Registered in pairs, so each store result is printed next to its raw counterpart.
BENCHMARK(StoreWriteInt);
BENCHMARK(RawWriteInt);
BENCHMARK(StoreReadInt);
BENCHMARK(RawReadInt);

}  // namespace

BENCHMARK_MAIN();
