#pragma once
// Linked GL programs kept as driver binaries in a folder (the data folder's "shaders"), so
// that a second start need not compile them. A file names its program and a hash of its
// sources and the driver (vendor, renderer, version); inside, a header with a checksum and
// the driver's name is checked before the driver sees the bytes. Whatever is wrong with a
// file (corrupt, cut short, another driver's, refused by the driver) is the same as no file:
// the program is compiled and the file written anew. Writes go through a temporary file and
// a rename, so that a crash or a full disk never leaves half a file behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/GlHandle.h"

namespace bp::gl {

class ProgramCache {
 public:
  // No folder: nothing is kept. Reads the current context's driver.
  explicit ProgramCache(std::filesystem::path folder = {});

  // Whether the driver can hand out program binaries and there is a folder to keep them.
  bool Enabled() const { return enabled_; }
  // The file that holds the program of `name` built from `sources`.
  std::filesystem::path FileFor(std::string_view name, std::string_view sources) const;
  // A program linked from the file's binary; an empty name when there is none to use.
  ProgramName Load(std::string_view name, std::string_view sources);
  // Keeps the linked `program`; false when it cannot (the game runs on without).
  bool Store(std::string_view name, std::string_view sources, GLuint program) const;
  // Programs loaded from files so far.
  int Loads() const { return loads_; }

 private:
  std::uint64_t KeyOf(std::string_view sources) const;
  std::optional<std::vector<char>> ReadChecked(const std::filesystem::path& file, std::uint64_t key,
                                               GLenum& format) const;
  void RemoveOlderFiles(std::string_view name, const std::filesystem::path& kept) const;

  std::filesystem::path folder_;
  std::string driver_;
  bool enabled_ = false;
  int loads_ = 0;
};

}  // namespace bp::gl
