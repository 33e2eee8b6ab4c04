/*
 * Checks the reader behind the game's data files: typed field access, the wording of its errors
 * and which files it agrees to open. A small document with one good and one faulty entry serves
 * the first two, parsed from memory. Entries remember their path from the root, and that path is
 * what lets an error name the exact place. The last test works on real paths, since it is about
 * what kind of file lies there.
 */
#include "core/DataFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/TempDir.h"

namespace content {
namespace {

// The second entry has a fault for each kind of read: a string for a number, a range of 2 down to
// 1, no name, and a string among the seats.
const char* kLevels = R"({
  "levels": [
    {"shootingType": 0, "interval": [0.5, 1.5], "name": "first", "boss": false, "seats": [1, 2]},
    {"shootingType": "one", "interval": [2, 1], "seats": [1, "x"]}
  ]
})";

TEST(DataFileTest, ReadsCheckedFields) {
  const DataFile file = DataFile::Parse("levels.json", kLevels);
  // The second argument is the least number of entries accepted; asking for 3 of these 2 is one of
  // the errors below.
  const DataEntry first = file.Root().Array("levels", 1)[0];
  EXPECT_EQ(first.Int("shootingType"), 0);
  EXPECT_FLOAT_EQ(first.Range("interval").max, 1.5f);
  EXPECT_EQ(first.String("name"), "first");
  EXPECT_FALSE(first.Bool("boss"));
  EXPECT_EQ(first.IntArray("seats"), (std::vector<int>{1, 2}));
  EXPECT_EQ(first.Path(), "levels[0]");
}

TEST(DataFileTest, EveryProblemNamesTheFileTheEntryAndTheField) {
  const DataFile file = DataFile::Parse("levels.json", kLevels);
  const DataEntry second = file.Root().Array("levels")[1];
  struct Case {
    std::function<void()> read;
    std::string message;
  };
  // The text 9e999 is well-formed JSON but too large for a double, and it is refused like a syntax
  // error.
  const Case cases[] = {
      {[&] { second.Int("shootingType"); },
       "levels.json: levels[1]: field 'shootingType' must be an integer, not string"},
      {[&] { second.Range("interval"); },
       "levels.json: levels[1]: field 'interval' has its minimum above its maximum"},
      {[&] { second.String("name"); }, "levels.json: levels[1]: field 'name' is missing"},
      {[&] { second.IntArray("seats"); },
       "levels.json: levels[1].seats[1] must be an integer, not string"},
      {[&] { file.Root().Array("levels", 3); },
       "levels.json: root: field 'levels' must have at least 3 entries"},
      {[] { DataFile::Parse("bad.json", "{\"a\": "); }, "bad.json: is not valid JSON"},
      {[] { DataFile::Parse("huge.json", "{\"a\": 9e999}"); }, "huge.json: is not valid JSON"},
      {[] { DataFile::Load("/nonexistent/x.json"); }, "/nonexistent/x.json: cannot be read"},
  };
  for (const Case& c : cases) {
    try {
      c.read();
      // Reached only when nothing was thrown; it records the failure and the loop goes on to the
      // next case.
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const DataError& e) {
      // rfind from position 0 matches only at the start, so the message may go on with details
      // such as the parser's own.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// A folder would read as empty, a pipe would wait for a writer and /dev/zero would never end.
TEST(DataFileTest, OnlyRegularFilesAreRead) {
  bp::test::TempDir dir;
  const std::filesystem::path pipe = dir.Path() / "names.txt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::filesystem::path& path : {pipe, dir.Path(), std::filesystem::path("/dev/zero")}) {
    try {
      LoadTextFile(path);
      ADD_FAILURE() << "read " << path;
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), path.string() + ": cannot be read (not a regular file)");
    }
  }
  // The unnamed stream closes at the end of the statement, so the text is on disk before it is
  // read back.
  std::ofstream(dir.Path() / "a.txt") << "Mia\nBo\n";
  EXPECT_EQ(LoadTextFile(dir.Path() / "a.txt"), "Mia\nBo\n");
}

}  // namespace
}  // namespace content
