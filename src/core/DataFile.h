#pragma once
// Reading the editor data in assets/: every file goes through LoadTextFile, so a missing or
// unreadable one stops start-up with the same kind of line. In assets/data/*.json every
// accessor checks presence and type
// and throws DataError with one line naming the file, the entry and the field, e.g.
//   assets/data/levels.json: levels[3]: field 'shootingType' must be an integer
// Start-up catches it and stops with that line: bad data never half-loads.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

// One object or value inside a data file, with where it came from.
class DataEntry {
 public:
  DataEntry(std::string file, std::string path, const nlohmann::json& json)
      : file_(std::move(file)), path_(std::move(path)), json_(&json) {}

  bool Has(const std::string& field) const;
  int Int(const std::string& field) const;
  float Float(const std::string& field) const;
  bool Bool(const std::string& field) const;
  std::string String(const std::string& field) const;
  // A two-element array [min, max] with min <= max.
  FloatRange Range(const std::string& field) const;
  // The same, with both ends inside `allowed`; `unit` words the message ("m/s").
  FloatRange Range(const std::string& field, FloatRange allowed, std::string_view unit) const;
  DataEntry Object(const std::string& field) const;
  // Each element of an array field; `minimum` elements at least.
  std::vector<DataEntry> Array(const std::string& field, std::size_t minimum = 0) const;
  std::vector<int> IntArray(const std::string& field, std::size_t minimum = 0) const;
  std::vector<std::string> StringArray(const std::string& field, std::size_t minimum = 0) const;

  // This entry itself as a value (for arrays of plain values).
  int AsInt() const;
  std::string AsString() const;

  const std::string& Path() const { return path_; }
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

 private:
  const nlohmann::json& Field(const std::string& field) const;

  std::string file_;
  std::string path_;
  const nlohmann::json* json_;
};

// A parsed data file; its entries refer into it, so it must outlive them.
class DataFile {
 public:
  // Throws DataError when the file is missing or is not valid JSON.
  static DataFile Load(const std::filesystem::path& path);
  static DataFile Parse(std::string name, const std::string& text);

  DataEntry Root() const { return DataEntry(name_, "root", *json_); }

 private:
  DataFile(std::string name, nlohmann::json json)
      : name_(std::move(name)), json_(std::make_unique<nlohmann::json>(std::move(json))) {}

  std::string name_;
  std::unique_ptr<nlohmann::json> json_;
};

// The whole of a text file of the assets (the AI names, the data files); throws DataError
// naming the file when it is missing, is not a regular file or cannot be read.
std::string LoadTextFile(const std::filesystem::path& path);

// Where the assets are looked for, first match wins: an override (the developer's
// $BOTTLE_PARTY_ASSETS; empty when unset), the installed folder at installedRelative from the
// program's own folder (a packaged copy, wherever its prefix), else the source tree's.
struct AssetsLocations {
  std::string overridden;
  std::filesystem::path executableFolder;
  std::filesystem::path installedRelative;
  std::filesystem::path sourceTree;
};
std::filesystem::path ResolveAssetsFolder(const AssetsLocations& locations);

// The assets folder of this process: the locations above from its environment and build.
std::filesystem::path AssetsFolder();

}  // namespace content
