#pragma once
// Where the game keeps its files: the folder given on the command line (--data-dir), else
// $XDG_DATA_HOME/bottle-party, else ~/.local/share/bottle-party.

#include <filesystem>
#include <string>

namespace bp {

// The parts of the process environment the data folder depends on.
struct DataFolderEnvironment {
  std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
  std::string home;         // $HOME, empty when unset

  static DataFolderEnvironment FromProcess();
};

class DataFolder {
 public:
  // explicitFolder wins when not empty. An empty Path() means no folder could be named.
  static DataFolder Resolve(const std::filesystem::path& explicitFolder,
                            const DataFolderEnvironment& environment);
  static DataFolder Resolve(const std::filesystem::path& explicitFolder = {}) {
    return Resolve(explicitFolder, DataFolderEnvironment::FromProcess());
  }

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path SettingsFile() const { return path_ / "settings.db"; }

  // Makes the folder and its parents when missing; false, with an error logged, when it
  // cannot be made.
  bool Create() const;

 private:
  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path path_;
};

}  // namespace bp
