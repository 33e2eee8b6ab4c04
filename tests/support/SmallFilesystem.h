#pragma once
// A tmpfs of a few pages mounted on a fresh folder, to fill up: writes there fail as on a
// full disk. Mounting needs root; Mounted() says whether it worked.

#include <cstddef>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace bp::test {

class SmallFilesystem {
 public:
  explicit SmallFilesystem(std::size_t bytes);
  ~SmallFilesystem();
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;

  bool Mounted() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  TempDir dir_;
  std::string error_;
};

}  // namespace bp::test
