/*
 * Checks what SqliteSettingsStore::Open does with a file that is already there. A good store reads
 * back whole, an empty file becomes a new store, and a damaged or foreign file is moved aside
 * unchanged while a fresh one takes its place. The helpers prepare such files, through raw bytes
 * or SQL, and find the ones moved aside by the shape of their names. Stores are closed before a
 * file is opened again, so the values must come from disk.
 */
#include "StoreCases.h"
#include "platform/engine/Log.h"
#include "platform/store/Sqlite.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>

namespace bp::test {
namespace {

namespace fs = std::filesystem;

// Binary mode and raw stream iterators keep each byte, whitespace included, so two files can be
// compared exactly.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Creates the file if needed. The fatal assertions require a void function, and they leave only
// this helper: the calling test carries on after a failure here.
void RunSql(const fs::path& file, const char* sql) {
  sqlite::OpenResult opened =
      sqlite::Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  ASSERT_TRUE(opened.connection) << opened.error;
  std::string error;
  ASSERT_TRUE(sqlite::Execute(opened.connection.get(), sql, error)) << error;
}

// A real store big enough to span many pages, closed so that everything is in the main file.
void WriteFullStore(const fs::path& file) {
  auto store = SqliteSettingsStore::Open(file);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(60, 'v'));
}

// "settings.db.corrupt-" then a UTC time written as 20261223T101500Z.
bool IsAsideName(const std::string& name) {
  const std::string prefix = "settings.db.corrupt-";
  const std::string shape = "########T######Z";
  // Comparing the full length first keeps the indexing below in range: 20 characters of prefix and
  // 16 of shape make 36. It also rules out names with anything after the final Z.
  if (name.size() != prefix.size() + shape.size() || !name.starts_with(prefix)) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char c = name[prefix.size() + i];
    // Where the shape has '#' any digit fits; elsewhere the character must be the same. The cast
    // is needed because isdigit is undefined for negative values.
    if (shape[i] == '#' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) {
      return false;
    }
  }
  return true;
}

std::vector<fs::path> AsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (IsAsideName(entry.path().filename().string())) found.push_back(entry.path());
  }
  return found;
}

TEST(SqliteSettingsFile, ReopenedStoreReadsEverythingBack) {
  TempDir folder;
  const fs::path file = folder.Path() / "settings.db";
  {
    // The inner block ends this store's life before the second Open.
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_NE(store, nullptr);
    for (const StoreCase& c : RoundTripCases()) ASSERT_TRUE(Write(*store, c.key, c.value));
    // Written and then removed, to show that a deletion also lasts across a reopening.
    store->SetInt("deleted", 1);
    store->DeleteKey("deleted");
  }
  auto store = SqliteSettingsStore::Open(file);
  ASSERT_NE(store, nullptr);
  for (const StoreCase& c : RoundTripCases()) {
    EXPECT_TRUE(SameBits(Read(*store, c.key, KindOf(c.value)), c.value)) << c.name;
  }
  EXPECT_FALSE(store->HasKey("deleted"));
}

struct DamageCase {
  const char* name;
  // Receives the path of a file that does not exist yet and has to create it.
  std::function<void(const fs::path&)> damage;
};

TEST(SqliteSettingsFile, DamagedFileIsMovedAsideAndReplaced) {
  const DamageCase cases[] = {
      {"not a database", [](const fs::path& f) { WriteBytes(f, std::string(5000, '#')); }},
      {"truncated to half",
       [](const fs::path& f) {
         WriteFullStore(f);
         // Half the file keeps the header intact while later pages are gone.
         fs::resize_file(f, fs::file_size(f) / 2);
       }},
      {"truncated inside the header",
       [](const fs::path& f) {
         WriteFullStore(f);
         // An SQLite header takes 100 bytes, so 60 cuts through it.
         fs::resize_file(f, 60);
       }},
      {"another program's tables",
       [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(a, b)"); }},
      {"settings table of another shape",
       [](const fs::path& f) { RunSql(f, "CREATE TABLE settings(key, value)"); }},
      {"settings table keyed by another column",
       [](const fs::path& f) {
         RunSql(f, "CREATE TABLE settings(id INTEGER PRIMARY KEY, key, kind, value)");
       }},
      {"settings table with a column our writes cannot fill",
       [](const fs::path& f) {
         // The extra column has no default and refuses null, so an insert naming only key, kind
         // and value would fail.
         RunSql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, kind, value, owner NOT NULL)");
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    const fs::path file = folder.Path() / "settings.db";
    c.damage(file);
    // Taken before Open, so that the comparison below can show the move left the bytes alone.
    const std::string damagedBytes = ReadBytes(file);

    ScopedLogCapture log;
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error, file.string()), 1);
    const std::vector<fs::path> aside = AsideFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files in full on a mismatch.
    EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes) << "the file moved aside was changed";

    // The truncated stores were filled with keys such as this one; the replacement starts empty
    // and takes nothing over from them.
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_TRUE(store->SetInt("money", 10));
    // Closes the store, so the 10 read next comes from the new file.
    store.reset();
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("money"), 10);
  }
}

// Our table with more than we need is still ours: the player's progress stays.
TEST(SqliteSettingsFile, OurTableWithExtraColumnsIsOpenedAsItIs) {
  // The first layout adds a nullable column. The second reorders the columns and adds a required
  // one whose default lets our inserts succeed. The third has no rowid and sits beside an
  // unrelated table.
  const char* layouts[] = {
      "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT "
      "NULL, note TEXT)",
      "CREATE TABLE settings(value, note DEFAULT 'x' NOT NULL, kind, key TEXT PRIMARY KEY)",
      "CREATE TABLE settings(key TEXT PRIMARY KEY, kind, value) WITHOUT ROWID;"
      "CREATE TABLE history(at, what)",
  };
  for (const char* layout : layouts) {
    SCOPED_TRACE(layout);
    TempDir folder;
    const fs::path file = folder.Path() / "settings.db";
    RunSql(file, layout);
    // Written by plain SQL with kind 0, which the store must read back as an integer.
    RunSql(file, "INSERT INTO settings (key, kind, value) VALUES ('gamesWon', 0, 7)");

    ScopedLogCapture log;
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error, ""), 0);
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
    EXPECT_EQ(store->GetInt("gamesWon"), 7);
    // Reading alone would not be enough: a write must also work with the extra columns in place.
    EXPECT_TRUE(store->SetInt("gamesWon", 8));
    store.reset();
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("gamesWon"), 8);
  }
}

TEST(SqliteSettingsFile, EmptyFileIsANewStore) {
  TempDir folder;
  const fs::path file = folder.Path() / "settings.db";
  // SQLite takes a file of zero bytes for an empty database, so unlike the damaged files it gives
  // no error and nothing is moved aside.
  WriteBytes(file, "");
  ScopedLogCapture log;
  auto store = SqliteSettingsStore::Open(file);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error, ""), 0);
  EXPECT_TRUE(AsideFiles(folder.Path()).empty());
}

}  // namespace
}  // namespace bp::test
