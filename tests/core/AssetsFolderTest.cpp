/*
 * Checks where the program looks for its assets: an explicit override first, then the folder
 * installed beside the executable, then the source tree. SetUp lays out the candidate folders in a
 * temporary directory, and Resolve passes the case's override and program folder on with the other
 * two inputs fixed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataFile.h"
#include "support/TempDir.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// An installed copy under TMP/usr and a build tree beside the source tree's assets.
class AssetsFolderTest : public ::testing::Test {
 protected:
  // Only the installed copy gets a data folder, which is what tells it from the empty one. The
  // source assets are never created, so the fallback has to be returned without a look at the
  // disk.
  void SetUp() override {
    fs::create_directories(Installed() / "data");
    fs::create_directories(Root() / "usr" / "bin");
    fs::create_directories(Root() / "build" / "src" / "game");
    fs::create_directories(Root() / "empty" / "bin");
    fs::create_directories(Root() / "empty" / "share" / "bottle-party");
  }
  fs::path Root() const { return dir_.Path(); }
  fs::path Installed() const { return Root() / "usr" / "share" / "bottle-party"; }
  fs::path Source() const { return Root() / "source" / "assets"; }

  fs::path Resolve(const std::string& overridden, const fs::path& executableFolder) const {
    // The relative folder starts from the executable's: usr/bin leads to usr/share/bottle-party,
    // while build/src/game leads to a folder that does not exist.
    return ResolveAssetsFolder({overridden, executableFolder, "../share/bottle-party", Source()});
  }

 private:
  bp::test::TempDir dir_;
};

TEST_F(AssetsFolderTest, TheOverrideThenTheInstalledCopyThenTheSourceTree) {
  struct Case {
    const char* what;
    std::string overridden;
    fs::path executableFolder;
    fs::path expected;
  };
  const Case cases[] = {
      {"the developer's override wins", "/elsewhere/assets", Root() / "usr" / "bin",
       "/elsewhere/assets"},
      {"an installed program reads what was installed beside it", "", Root() / "usr" / "bin",
       Installed()},
      {"a program of the build tree reads the source tree", "", Root() / "build" / "src" / "game",
       Source()},
      {"an installed folder without its data is not taken", "", Root() / "empty" / "bin", Source()},
      {"an unknown program folder falls back to the source tree", "", fs::path(), Source()},
  };
  for (const Case& c : cases) {
    // Paths compare by their elements, so an answer that still held the \"..\" would not match.
    EXPECT_EQ(Resolve(c.overridden, c.executableFolder), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace content
