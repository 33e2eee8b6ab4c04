#include "platform/engine/SmallFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace bp {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

SmallFileText Failure(std::string error) {
  return {std::nullopt, std::move(error)};
}

std::string TooLarge(std::size_t maxBytes) {
  return fmt::format("larger than {} bytes", maxBytes);
}

}  // namespace

SmallFileText ReadSmallFile(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that a FIFO without a writer opens at once and is refused below.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return Failure(std::strerror(errno));
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) return Failure(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return Failure("not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return Failure(TooLarge(maxBytes));
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[16384];
  // The file may grow after its size was read: the cap holds for what is read.
  for (;;) {
    const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure(std::strerror(errno));
    if (n == 0) break;
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) return Failure(TooLarge(maxBytes));
    text.append(chunk, static_cast<std::size_t>(n));
  }
  return {std::move(text), {}};
}

}  // namespace bp
