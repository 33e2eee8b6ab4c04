/*
 * Checks how the data folder's path is chosen from an explicit folder and the environment, and
 * what Create does on disk. Resolving is tested with made-up paths passed in as values, so the
 * machine's own environment plays no part there; creating works inside temporary folders.
 */
#include "platform/engine/Log.h"
#include "platform/store/DataFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace bp::test {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, ResolvesByPrecedence) {
  struct Case {
    const char* name;
    fs::path explicitFolder;
    DataFolderEnvironment environment;
    fs::path expected;
  };
  // Each row takes away the source that won before it. With "xdg" the path is not absolute, so
  // /home/ann supplies the base; with both empty the result is an empty path.
  const Case cases[] = {
      {"explicit folder wins", "/games/bp", {"/xdg", "/home/ann"}, "/games/bp"},
      {"XDG data home", "", {"/xdg", "/home/ann"}, "/xdg/bottle-party"},
      {"relative XDG is ignored", "", {"xdg", "/home/ann"}, "/home/ann/.local/share/bottle-party"},
      {"home when XDG is unset", "", {"", "/home/ann"}, "/home/ann/.local/share/bottle-party"},
      {"nothing to go on", "", {"", ""}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolder::Resolve(c.explicitFolder, c.environment).Path(), c.expected) << c.name;
  }
  EXPECT_EQ(DataFolder::Resolve("/games/bp", {}).SettingsFile(), "/games/bp/settings.db");
}

TEST(DataFolder, CreateMakesMissingParents) {
  TempDir root;
  const DataFolder folder = DataFolder::Resolve(root.Path() / "a" / "b");
  EXPECT_TRUE(folder.Create());
  EXPECT_TRUE(fs::is_directory(folder.Path()));
  // A folder that already exists counts as success.
  EXPECT_TRUE(folder.Create());
}

TEST(DataFolder, CreateReportsWhatIsInTheWay) {
  TempDir root;
  const fs::path blocker = root.Path() / "file";
  std::ofstream(blocker) << "x";
  // Two ways to fail: a regular file holds the name, or there is no path at all.
  for (const DataFolder& folder : {DataFolder::Resolve(blocker), DataFolder::Resolve("", {})}) {
    ScopedLogCapture log;
    EXPECT_FALSE(folder.Create());
    EXPECT_EQ(log->Count(LogLevel::Error, folder.Path().string()), 1);
  }
}

}  // namespace
}  // namespace bp::test
