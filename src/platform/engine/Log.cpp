/*
 * Turns each log call into one record and passes it to the registered sinks in the order they were
 * added; each sink then filters, prints or stores it. The sink list is shared by the whole
 * process, and its mutex guards the list, not the writing done by the sinks.
 */
#include "platform/engine/Log.h"

#include "platform/engine/AppendFile.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bp {
namespace {

struct SinkList {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
};

SinkList& Sinks() {
  static SinkList list;
  return list;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void StderrLogSink::Write(const LogRecord& record) {
  // Relies on the enumerators being declared in rising severity: a minimum of Warning drops Info
  // and keeps Warning and Error.
  if (record.level < minimum_) return;
  // data() can serve as a C string only because LogLevelName returns views of whole string
  // literals.
  std::fprintf(stderr, "[%s] %s\n", LogLevelName(record.level).data(), record.message.c_str());
}

FileLogSink::FileLogSink(const std::string& path) {
  std::string error;
  file_ = OpenForAppending(path, error);
  if (!file_) {
    std::fprintf(stderr, "[warning] cannot write the log file %s: %s\n", path.c_str(),
                 error.c_str());
  }
}

void FileLogSink::Write(const LogRecord& record) {
  if (!file_) return;
  // system_clock counts in UTC, which the Z suffix states; flooring keeps fractions of a second
  // out of the stamp.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string stamp = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
  std::fprintf(file_.get(), "%s [%s] %s\n", stamp.c_str(), LogLevelName(record.level).data(),
               record.message.c_str());
  std::fflush(file_.get());
}

int MemoryLogSink::Count(std::string_view text) const {
  // Counts records, not occurrences: a message holding the text twice adds one, and an empty text
  // matches every record.
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
    return r.message.find(text) != std::string::npos;
  }));
}

int MemoryLogSink::Count(LogLevel level, std::string_view text) const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
    return r.level == level && r.message.find(text) != std::string::npos;
  }));
}

void Log::Write(LogLevel level, std::string message) {
  SinkList& list = Sinks();
  std::vector<std::shared_ptr<LogSink>> sinks;
  {
    std::lock_guard lock(list.mutex);
    // Copying the list lets sinks run without the lock, so a sink may itself log or change the
    // list without deadlocking. The shared pointers keep a sink removed meanwhile alive until this
    // call ends, and it may still receive this record.
    sinks = list.sinks;
  }
  const LogRecord record{level, std::move(message)};
  for (const auto& sink : sinks) sink->Write(record);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  SinkList& list = Sinks();
  std::lock_guard lock(list.mutex);
  list.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  SinkList& list = Sinks();
  std::lock_guard lock(list.mutex);
  // Erases every entry for this sink, even if it was added more than once.
  std::erase(list.sinks, sink);
}

void Log::ClearSinks() {
  SinkList& list = Sinks();
  std::lock_guard lock(list.mutex);
  list.sinks.clear();
}

}  // namespace bp
