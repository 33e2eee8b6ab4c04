/*
 * Checks that OpenForAppending creates or extends a regular file and turns down pipes, a folder
 * and a device with a reason in its error string. FileLogSink is held to the same refusal of a
 * pipe.
 */
#include "platform/engine/AppendFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "support/TempDir.h"

namespace bp::test {
namespace {

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AppendFileTest, ARegularFileIsCreatedThenAppendedTo) {
  TempDir dir;
  const std::string path = (dir.Path() / "events.jsonl").string();
  // The second pass opens the path anew, so a mode that truncates would leave only "two".
  for (const char* line : {"one\n", "two\n"}) {
    std::string error;
    AppendFile file = OpenForAppending(path, error);
    ASSERT_TRUE(file) << error;
    std::fputs(line, file.get());
  }
  EXPECT_EQ(Contents(path), "one\ntwo\n");
}

// Each would block the game before its first frame, or swallow its lines.
TEST(AppendFileTest, AnythingButARegularFileIsRefusedAtOnce) {
  TempDir dir;
  const std::filesystem::path lonelyPipe = dir.Path() / "lonely";
  const std::filesystem::path readPipe = dir.Path() / "read";
  ASSERT_EQ(mkfifo(lonelyPipe.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(readPipe.c_str(), 0600), 0);
  // With a reader present, opening the pipe for writing would succeed, so only a look at the
  // file's type can refuse it. O_NONBLOCK lets this open return although there is no writer yet.
  const int reader = ::open(readPipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const std::filesystem::path& path :
       {lonelyPipe, readPipe, dir.Path(), std::filesystem::path("/dev/null")}) {
    std::string error;
    EXPECT_FALSE(OpenForAppending(path.string(), error)) << path;
    // The exact reason shows that the type was refused, not that the open failed in some other
    // way.
    EXPECT_EQ(error, "not a regular file") << path;
  }
  ::close(reader);
}

TEST(AppendFileTest, TheLogFileSinkTakesNoPipe) {
  TempDir dir;
  const std::filesystem::path pipe = dir.Path() / "bottle-party.log";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The pipe has no reader, so a plain blocking open for writing would hang here.
  FileLogSink sink(pipe.string());
  EXPECT_FALSE(sink.IsOpen());
}

}  // namespace
}  // namespace bp::test
