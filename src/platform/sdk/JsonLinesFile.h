#pragma once
// Appends one JSON object per line to a file: {"time": ISO-8601 UTC, "event": name,
// "params": {...}} with the parameters in the order given. Each line goes to the file in one
// write; a line that a full disk cuts short is taken back at once, and one that a killed
// process left cut short is dropped when the file is next opened, so the file holds whole
// lines only.
// A file that cannot be written is reported once and the lines are dropped: analytics
// never stops the game.

#include <cstdio>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bp::sdk {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path path);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  void Append(std::string_view event, const nlohmann::ordered_json& params);
  const std::filesystem::path& Path() const { return path_; }

 private:
  void ReportFailureOnce(const char* what);

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  bool failureReported_ = false;
};

// The time as "2026-12-23T10:15:00.250Z".
std::string IsoUtc(std::chrono::system_clock::time_point time);

}  // namespace bp::sdk
