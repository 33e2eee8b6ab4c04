/*
 * Checks that standard error is silenced at the level of the file descriptor and works again
 * afterwards, by sending it to a file and reading that back.
 */
#include "platform/audio/QuietStderr.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace bp::test {
namespace {

// Points the process's standard error at a file for the test's length.
class StderrToFile {
 public:
  explicit StderrToFile(const std::string& path) {
    // Buffered text is flushed before the descriptor changes, or it would end up in the wrong
    // place.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
  }
  ~StderrToFile() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes once through stdio and once straight to the descriptor, as a C library might. Only the
// first adds a newline, which explains the run-together "beforeafter" expected below.
void WriteBoth(const char* line) {
  std::fprintf(stderr, "%s\n", line);
  ASSERT_GT(write(STDERR_FILENO, line, std::char_traits<char>::length(line)), 0);
}

TEST(QuietStderrTest, DropsWhatDriversPrintAndGivesStandardErrorBackAfterwards) {
  TempDir dir;
  const std::string path = (dir.Path() / "stderr.txt").string();
  {
    const StderrToFile capture(path);
    WriteBoth("before");
    {
      const QuietStderr quiet;
      WriteBoth("ALSA lib pcm.c: Unknown PCM default");
    }
    WriteBoth("after");
  }
  EXPECT_EQ(Read(path), "before\nbeforeafter\nafter");
}

}  // namespace
}  // namespace bp::test
