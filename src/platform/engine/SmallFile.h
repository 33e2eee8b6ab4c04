#pragma once
// Reading a small file whole (settings, data, a variables document). Only a regular file is
// taken, the opening never waits, and no more than the cap is ever read: a FIFO in its
// place would block for a writer, and /dev/zero or a huge file would fill the memory.

#include <cstddef>
#include <optional>
#include <string>

namespace bp {

struct SmallFileText {
  std::optional<std::string> text;
  std::string error;  // why there is no text
};

// The whole of `path`, or no text when it cannot be opened, is not a regular file or holds
// more than `maxBytes`.
SmallFileText ReadSmallFile(const std::string& path, std::size_t maxBytes);

}  // namespace bp
