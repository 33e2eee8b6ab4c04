/*
 * Makes a randomly named folder and deletes it without throwing.
 */
#include "support/TempDir.h"

#include <random>
#include <string>
#include <system_error>

namespace bp::test {

TempDir::TempDir() {
  std::random_device device;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false for a name already taken, so another is drawn.
  do {
    path_ = base / ("bottle-party-test-" + std::to_string(device()));
  } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bp::test
