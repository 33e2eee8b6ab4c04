#include "support/SmallFilesystem.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace bp::test {

SmallFilesystem::SmallFilesystem(std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes);
  if (::mount("tmpfs", dir_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
    error_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
}

SmallFilesystem::~SmallFilesystem() {
  // Detached, so that a file still open cannot keep the folder from going.
  if (Mounted()) ::umount2(dir_.Path().c_str(), MNT_DETACH);
}

}  // namespace bp::test
