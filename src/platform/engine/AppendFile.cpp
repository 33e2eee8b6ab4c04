#include "platform/engine/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bp {

AppendFile OpenForAppending(const std::string& path, std::string& error) {
  // Non-blocking, so that a FIFO without a reader fails at once instead of waiting for one.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A FIFO without a reader, or a device without its driver, refuses at once.
    struct stat status {};
    const bool special = ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
    error = special ? "not a regular file" : std::strerror(errno);
    return nullptr;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return nullptr;
  }
  // Writes to a regular file may block as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  AppendFile file(::fdopen(fd, "a"));
  if (!file) {
    error = std::strerror(errno);
    ::close(fd);
  }
  return file;
}

}  // namespace bp
