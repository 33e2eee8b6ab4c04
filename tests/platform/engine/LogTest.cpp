/*
 * Checks that one log call reaches both a file sink, which writes stamped lines, and a capture,
 * which counts records by level and text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "support/TempDir.h"

namespace bp::test {
namespace {

TEST(LogTest, FileSinkAppendsStampedLinesAndCaptureCountsByLevel) {
  TempDir dir;
  const std::string path = (dir.Path() / "game.log").string();
  {
    auto file = std::make_shared<FileLogSink>(path);
    ASSERT_TRUE(file->IsOpen());
    Log::AddSink(file);
    ScopedLogCapture capture;
    Log::Info("[SceneLoader] Load Complete.");
    Log::Error("Cannot find dependency:{}", "AdsController");
    EXPECT_EQ(capture->Count(LogLevel::Error, "Cannot find dependency:AdsController"), 1);
    // The text was logged as an error, so asking at the info level finds nothing: level and text
    // must both match.
    EXPECT_EQ(capture->Count(LogLevel::Info, "Cannot find"), 0);
    // Together with the end of this scope, this lets go of the sink before the file is read back.
    Log::RemoveSink(file);
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // The search starts at the Z that ends the time stamp, since what stands before it changes with
  // each run.
  EXPECT_NE(text.str().find("Z [info] [SceneLoader] Load Complete.\n"), std::string::npos)
      << text.str();
  EXPECT_NE(text.str().find("[error] Cannot find dependency:AdsController\n"), std::string::npos);
}

TEST(LogTest, AFileThatCannotBeOpenedDropsRecordsQuietly) {
  FileLogSink sink("/nonexistent-folder/game.log");
  EXPECT_FALSE(sink.IsOpen());
  // Passes by returning: without an open file the record has nowhere to go.
  sink.Write({LogLevel::Info, "lost"});
}

}  // namespace
}  // namespace bp::test
