#include "platform/sdk/JsonLinesFile.h"

#include <fmt/chrono.h>

#include "platform/engine/AppendFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace bp::sdk {

std::string IsoUtc(std::chrono::system_clock::time_point time) {
  const auto millis = std::chrono::floor<std::chrono::milliseconds>(time);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(millis);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", seconds, (millis - seconds).count());
}

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {
  std::string error;
  file_ = OpenForAppending(path_.string(), error).release();
  if (!file_) ReportFailureOnce(("cannot be opened (" + error + ")").c_str());
}

JsonLinesFile::~JsonLinesFile() {
  if (file_) std::fclose(file_);
}

void JsonLinesFile::Append(std::string_view event, const nlohmann::ordered_json& params) {
  if (!file_) return;
  nlohmann::ordered_json line;
  line["time"] = IsoUtc(Time::UtcNow());
  line["event"] = event;
  line["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
  // Invalid UTF-8 in a parameter is replaced rather than thrown.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    ReportFailureOnce("cannot be written");
  }
}

void JsonLinesFile::ReportFailureOnce(const char* what) {
  if (failureReported_) return;
  failureReported_ = true;
  Log::Error("Analytics file {} {}; its events are dropped", path_.string(), what);
}

}  // namespace bp::sdk
