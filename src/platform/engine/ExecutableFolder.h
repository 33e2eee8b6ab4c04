#pragma once
// The folder of the running program, so that an installed copy finds what was installed
// beside it wherever the prefix is.

#include <filesystem>

namespace bp {

// Empty when the system cannot say (no /proc, or a program without a file).
std::filesystem::path ExecutableFolder();

}  // namespace bp
