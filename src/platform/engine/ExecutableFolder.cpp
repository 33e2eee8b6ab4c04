/*
 * Reads the system's link to the running program and drops the file name from it.
 */
#include "platform/engine/ExecutableFolder.h"

#include <system_error>

namespace bp {

std::filesystem::path ExecutableFolder() {
  std::error_code failure;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) return {};
  return program.parent_path();
}

}  // namespace bp
