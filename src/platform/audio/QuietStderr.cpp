/*
 * Points standard error at /dev/null for the object's lifetime, keeping a duplicate of the real
 * descriptor to put back.
 */
#include "platform/audio/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bp {

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  saved_ = dup(STDERR_FILENO);
  if (saved_ >= 0 && dup2(null, STDERR_FILENO) < 0) {
    close(saved_);
    saved_ = -1;
  }
  close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  // Text still buffered must drain before the real descriptor returns.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace bp
