// Processes killed while they append leave whole lines only, once the file is next opened.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/sdk/JsonLinesFile.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace bp::test {
namespace {

// Every line of the file, and how many of them are not a whole JSON object.
std::pair<int, int> CountLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  int lines = 0;
  int broken = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!json.is_object() || !json.contains("params")) ++broken;
  }
  return {lines, broken};
}

class JsonLinesKillTest : public EngineFixture {
 protected:
  TempDir dir;
};

// Kills writers at many moments; each kill could land inside a line.
TEST_F(JsonLinesKillTest, KilledWritersLeaveOnlyWholeLines) {
  const auto path = dir.Path() / "analytics.jsonl";
  // Lines longer than a stdio buffer, so that a buffered writer would split them.
  nlohmann::ordered_json params;
  params["payload"] = std::string(20000, 'x');
  constexpr int kWriters = 40;
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      sdk::JsonLinesFile file(path);
      for (;;) file.Append("level_start", params);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(3000 + 397 * writer));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
  }
  // The last writer's cut line, if any, goes when the file is next opened.
  { sdk::JsonLinesFile nextStart(path); }
  const auto [lines, broken] = CountLines(path);
  EXPECT_GT(lines, kWriters);
  EXPECT_EQ(broken, 0) << "of " << lines << " lines";
}

TEST_F(JsonLinesKillTest, ALineCutShortEarlierIsDroppedBeforeTheNext) {
  const auto path = dir.Path() / "social.jsonl";
  std::ofstream(path) << R"({"time":"x","event":"a","params":{}})"
                      << "\n"
                      << R"({"time":"x","ev)";
  {
    sdk::JsonLinesFile file(path);
    file.Append("b", nlohmann::ordered_json::object());
    file.Append("c", nlohmann::ordered_json::object());
  }
  const auto [lines, broken] = CountLines(path);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(broken, 0);
}

}  // namespace
}  // namespace bp::test
