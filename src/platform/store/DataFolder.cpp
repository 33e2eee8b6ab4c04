/*
 * Picks the folder from the explicit path, then from the two environment values, and creates it
 * only when asked. Resolving touches no disk; when no folder can be named the result carries an
 * empty path, which Create turns into a logged failure.
 */
#include "platform/store/DataFolder.h"

#include "platform/engine/Log.h"

#include <cstdlib>
#include <system_error>

namespace bp {
namespace {

constexpr const char* kFolderName = "bottle-party";

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

DataFolderEnvironment DataFolderEnvironment::FromProcess() {
  return {EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME")};
}

DataFolder DataFolder::Resolve(const std::filesystem::path& explicitFolder,
                               const DataFolderEnvironment& environment) {
  if (!explicitFolder.empty()) return DataFolder(explicitFolder);
  // The XDG rules ignore a relative $XDG_DATA_HOME.
  const std::filesystem::path xdg = environment.xdgDataHome;
  // An unset variable gives an empty path, which is not absolute, so it falls through to HOME as
  // well.
  if (xdg.is_absolute()) return DataFolder(xdg / kFolderName);
  if (!environment.home.empty()) {
    return DataFolder(std::filesystem::path(environment.home) / ".local" / "share" / kFolderName);
  }
  return DataFolder({});
}

bool DataFolder::Create() const {
  if (path_.empty()) {
    Log::Error("No data folder: set HOME or XDG_DATA_HOME, or pass --data-dir DIR");
    return false;
  }
  std::error_code failure;
  std::filesystem::create_directories(path_, failure);
  // The second test catches a path that exists but is no folder; failure may then still be clear,
  // which selects the fixed message below.
  if (!failure && std::filesystem::is_directory(path_, failure)) return true;
  Log::Error("Cannot create the data folder {}: {}", path_.string(),
             failure ? failure.message() : "a file of that name is in the way");
  return false;
}

}  // namespace bp
