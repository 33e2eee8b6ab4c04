#pragma once
// The engine's log: three levels, plain text lines, pluggable sinks.
// Messages are diagnostic only; nothing parses them. Sinks are called on the thread that
// logs (the main thread in the game).

#include <fmt/format.h>

#include "platform/engine/AppendFile.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bp {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogRecord {
  LogLevel level;
  std::string message;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogRecord& record) = 0;
};

// Writes "[warning] text" lines to standard error.
class StderrLogSink final : public LogSink {
 public:
  explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
  void Write(const LogRecord& record) override;

 private:
  LogLevel minimum_;
};

// Appends "2026-12-23T10:15:00Z [info] text" lines to a file, flushed per line so that a
// crash loses nothing. A file that cannot be opened, or is not a regular file, is reported
// once on stderr and the sink then drops its records.
class FileLogSink final : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  void Write(const LogRecord& record) override;
  bool IsOpen() const { return file_ != nullptr; }

 private:
  AppendFile file_;
};

// Keeps every record in memory; tests read it.
class MemoryLogSink final : public LogSink {
 public:
  void Write(const LogRecord& record) override { records_.push_back(record); }
  const std::vector<LogRecord>& Records() const { return records_; }
  // How many records of the level contain the text (any level when level is omitted).
  int Count(std::string_view text) const;
  int Count(LogLevel level, std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { records_.clear(); }

 private:
  std::vector<LogRecord> records_;
};

class Log {
 public:
  static void Write(LogLevel level, std::string message);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  static void ClearSinks();
};

// Adds a memory sink for its lifetime; the usual way a test reads the log.
class ScopedLogCapture {
 public:
  ScopedLogCapture() : sink_(std::make_shared<MemoryLogSink>()) { Log::AddSink(sink_); }
  ~ScopedLogCapture() { Log::RemoveSink(sink_); }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  const MemoryLogSink& operator*() const { return *sink_; }
  const MemoryLogSink* operator->() const { return sink_.get(); }
  MemoryLogSink& Sink() { return *sink_; }

 private:
  std::shared_ptr<MemoryLogSink> sink_;
};

}  // namespace bp
