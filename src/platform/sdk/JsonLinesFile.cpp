#include "platform/sdk/JsonLinesFile.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>

#include "platform/engine/AppendFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace bp::sdk {

std::string IsoUtc(std::chrono::system_clock::time_point time) {
  const auto millis = std::chrono::floor<std::chrono::milliseconds>(time);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(millis);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", seconds, (millis - seconds).count());
}

namespace {

// Where the last whole line ends: a write cut short by a kill, a power loss or a full disk
// leaves a partial line behind it, which is dropped.
std::uintmax_t EndOfLastWholeLine(const std::filesystem::path& path) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed || size == 0) return size;
  std::ifstream file(path, std::ios::binary);
  constexpr std::uintmax_t kChunk = 4096;
  char chunk[kChunk];
  for (std::uintmax_t end = size; end > 0;) {
    const std::uintmax_t begin = end > kChunk ? end - kChunk : 0;
    file.seekg(static_cast<std::streamoff>(begin));
    file.read(chunk, static_cast<std::streamsize>(end - begin));
    for (std::uintmax_t i = end; i > begin; --i) {
      if (chunk[i - 1 - begin] == '\n') return i;
    }
    end = begin;
  }
  return 0;
}

void DropPartialLastLine(const std::filesystem::path& path) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed) return;
  const std::uintmax_t whole = EndOfLastWholeLine(path);
  if (whole < size) std::filesystem::resize_file(path, whole, failed);
}

// One write call per line, outside stdio's buffer: the line is on its way at once and is
// cut only where the kernel stops a write for a kill. A write that a full disk cuts short
// is taken back, so that no partial line stays behind.
bool WriteLine(std::FILE* file, const std::string& text) {
  const int fd = fileno(file);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Appending leaves the offset at the end of what this line got written.
      const off_t end = written > 0 ? ::lseek(fd, 0, SEEK_CUR) : -1;
      if (end >= 0) static_cast<void>(::ftruncate(fd, end - static_cast<off_t>(written)));
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {
  std::string error;
  file_ = OpenForAppending(path_.string(), error).release();
  if (!file_) {
    ReportFailureOnce(("cannot be opened (" + error + ")").c_str());
    return;
  }
  DropPartialLastLine(path_);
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
  if (!WriteLine(file_, text)) ReportFailureOnce("cannot be written");
}

void JsonLinesFile::ReportFailureOnce(const char* what) {
  if (failureReported_) return;
  failureReported_ = true;
  Log::Error("Analytics file {} {}; its events are dropped", path_.string(), what);
}

}  // namespace bp::sdk
