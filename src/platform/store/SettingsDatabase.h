#pragma once
// Opening the settings file: set up for crash safety, checked, and created when new. A file
// that is damaged or is not ours is moved aside (kept for inspection) and replaced by a fresh
// one, so the game always starts; one that can be read but not written opens read-only, so the
// saved progress still shows.

#include "platform/store/Sqlite.h"

#include <filesystem>
#include <optional>
#include <string>

namespace bp {

struct SettingsDatabase {
  sqlite::Connection connection;
  // The folder or file cannot be written: every write will fail, reads still work.
  bool readOnly = false;
};

enum class OpenOutcome { Opened, Damaged, Failed };

struct DatabaseOpening {
  OpenOutcome outcome = OpenOutcome::Failed;
  SettingsDatabase database;  // set when Opened
  // Why, when not Opened; when opened read-only, why the file cannot be written.
  std::string problem;
};

// One attempt, without moving anything. A file that can be read but not written opens
// read-only.
DatabaseOpening OpenSettingsDatabase(const std::filesystem::path& file);

// Opens the file, moving a damaged one aside first; empty, with an error logged, when no
// database can be opened or created there.
std::optional<SettingsDatabase> OpenOrRecoverSettingsDatabase(const std::filesystem::path& file);

// Renames a damaged file to "<file>.corrupt-<UTC time>" (its write-ahead log alongside, so
// the pair still opens together) and drops its shared-memory index. Returns the new name,
// or empty with the reason in error.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace bp
