/*
 * Checks that reading a file under a size cap yields either its whole text or an error.
 */
#include "platform/engine/SmallFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

namespace bp::test {
namespace {

TEST(SmallFileTest, AFileUpToTheCapIsReadWholeAndOneByteMoreIsRefused) {
  TempDir dir;
  const std::filesystem::path path = dir.Path() / "v.json";
  // 100 letters, a zero byte and "tail" make 105 bytes, and the zero must not end the text early.
  // The temporary stream closes with the statement, so everything is written before the read.
  std::ofstream(path, std::ios::binary) << std::string(100, 'a') << '\0' << "tail";
  const SmallFileText whole = ReadSmallFile(path.string(), 105);
  ASSERT_TRUE(whole.text) << whole.error;
  EXPECT_EQ(*whole.text, std::string(100, 'a') + '\0' + "tail");
  const SmallFileText over = ReadSmallFile(path.string(), 104);
  EXPECT_FALSE(over.text);
  EXPECT_EQ(over.error, "larger than 104 bytes");
}

TEST(SmallFileTest, AnEmptyFileIsAnEmptyText) {
  TempDir dir;
  std::ofstream{dir.Path() / "empty"}.close();
  EXPECT_EQ(ReadSmallFile((dir.Path() / "empty").string(), 10).text, "");
}

}  // namespace
}  // namespace bp::test
