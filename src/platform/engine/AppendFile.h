#pragma once
// Opening a file that lines are appended to (the log, the analytics files). Only a regular
// file is taken, and the opening never waits: a FIFO or a device in its place would block
// the game before its first frame, or swallow what it is told.

#include <cstdio>
#include <memory>
#include <string>

namespace bp {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using AppendFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens or creates `path` for appending; null, with the reason in `error`, when it cannot be
// opened or is not a regular file.
AppendFile OpenForAppending(const std::string& path, std::string& error);

}  // namespace bp
