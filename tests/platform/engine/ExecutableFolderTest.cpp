#include "platform/engine/ExecutableFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bp {
namespace {

// This test runs from its own binary, so the folder must hold it.
TEST(ExecutableFolderTest, IsTheFolderOfTheRunningProgram) {
  const std::filesystem::path folder = ExecutableFolder();
  ASSERT_TRUE(folder.is_absolute()) << folder;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "test_platform_engine")) << folder;
}

}  // namespace
}  // namespace bp
