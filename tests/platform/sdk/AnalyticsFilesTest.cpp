/*
 * Checks the JSON-lines files that the local social and analytics services write, and how those
 * services behave when a file cannot be written. The tests log events through a service, or append
 * to a JsonLinesFile directly, then parse the file back or count errors in the fixture's log.
 * Completions arrive only once Step has run, so tests look both before and after it. Consent is a
 * field shared with the services through a callback.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/sdk/SocialSdk.h"
#include "support/EngineFixture.h"
#include "support/SmallFilesystem.h"
#include "support/TempDir.h"

namespace bp::test {
namespace {

using sdk::DependencyStatus;
using sdk::Parameters;

// Parsing throws on a line that is not whole JSON, so a torn line fails the calling test. The
// ordered type keeps keys as written, which the comparisons of dumped text depend on.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& path) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

class AnalyticsFilesTest : public EngineFixture {
 protected:
  TempDir dir;
  bool consent = true;
  // Reads the field at the time of the call, so a test can withdraw consent after its service has
  // been built.
  std::function<bool()> consentFlag = [this] { return consent; };
};

TEST_F(AnalyticsFilesTest, SocialEventsKeepParameterOrderAndTypes) {
  sdk::LocalSocialSdk social(dir.Path() / "social.jsonl", consentFlag);
  bool done = false;
  social.Initialize([&] { done = true; });
  EXPECT_FALSE(done) << "never inside the call";
  EXPECT_FALSE(social.IsInitialized());
  Step();
  EXPECT_TRUE(done);
  social.LogAppEvent("level_start", Parameters{{"minigame", std::string("Shooting")},
                                               {"level", 1001},
                                               {"timer", 0.5f},
                                               {"new_value", false}});
  social.LogAppEvent("GDPR_shown", std::nullopt);

  const auto lines = ReadLines(dir.Path() / "social.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "level_start");
  // The stamp is compared to the millisecond, so it must come from a clock the test controls;
  // another Step before the event could change it.
  EXPECT_EQ(lines[0]["time"], "2026-01-01T00:00:00.016Z");
  EXPECT_EQ(lines[0]["params"].dump(),
            R"({"minigame":"Shooting","level":1001,"timer":0.5,"new_value":false})");
  // Absent parameters are written as an empty object, not as null.
  EXPECT_EQ(lines[1]["params"].dump(), "{}");
}

TEST_F(AnalyticsFilesTest, AnalyticsNeedsCollectionEnabledAndConsent) {
  sdk::LocalAnalyticsService analytics(dir.Path() / "analytics.jsonl", consentFlag);
  std::optional<DependencyStatus> status;
  analytics.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
  EXPECT_FALSE(status);
  Step();
  EXPECT_EQ(status, DependencyStatus::Available);

  // Events logged too early are dropped, not queued: enabling collection on the next line does not
  // bring this one back, and the file ends with one line.
  analytics.LogEvent("dropped_before_enable", {});
  analytics.SetCollectionEnabled(true);
  // The double 0.0 must come back as 0.0, not as the integer 0.
  analytics.LogEvent("sound_switched", {{"new_value", 0.0}, {"map_name", std::string("Park")}});
  consent = false;
  analytics.LogEvent("dropped_without_consent", {});

  const auto lines = ReadLines(dir.Path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "sound_switched");
  EXPECT_EQ(lines[0]["params"].dump(), R"({"new_value":0.0,"map_name":"Park"})");
}

TEST_F(AnalyticsFilesTest, AnUnwritableFileIsReportedOnceAndTheGameGoesOn) {
  // The folder does not exist, so the file cannot be created; two events must still give one error
  // line.
  sdk::LocalAnalyticsService analytics("/nonexistent-folder/analytics.jsonl", nullptr);
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("a", {});
  analytics.LogEvent("b", {});
  EXPECT_EQ(log->Count(LogLevel::Error, "analytics.jsonl"), 1);
}

// The line that no longer fits is taken back at once, not left torn until the next start.
TEST_F(AnalyticsFilesTest, AFullDiskLeavesOnlyWholeLinesAndIsReportedOnce) {
  SmallFilesystem disk(8192);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
  const std::filesystem::path path = disk.Path() / "analytics.jsonl";
  {
    sdk::JsonLinesFile file(path);
    // Each line holds at least the 40 letters and the 11 of the event name, so 200 lines need over
    // 10200 bytes, more than the 8192 the disk is given.
    for (int i = 0; i < 200; ++i) file.Append("level_start", {{"map_name", std::string(40, 'm')}});
  }
  // Read raw because getline returns an unterminated last line like any other; only the final byte
  // shows whether the line end was written.
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const auto lines = ReadLines(path);
  EXPECT_GT(lines.size(), 10u);
  EXPECT_LT(lines.size(), 200u) << "the disk never filled";
  EXPECT_EQ(log->Count(LogLevel::Error, "analytics.jsonl cannot be written"), 1);
}

TEST_F(AnalyticsFilesTest, APipeInPlaceOfTheFileIsReportedAndNeverWaitedOn) {
  const std::filesystem::path pipe = dir.Path() / "social.jsonl";
  // Nobody opens the other end of this pipe, so an ordinary blocking open for writing would hang
  // the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  sdk::LocalSocialSdk social(pipe, consentFlag);
  social.LogAppEvent("level_start", {});
  EXPECT_EQ(log->Count(LogLevel::Error, "social.jsonl cannot be opened (not a regular file)"), 1);
}

TEST_F(AnalyticsFilesTest, ACompletionForAGoneSdkIsDropped) {
  bool done = false;
  {
    sdk::LocalSocialSdk social(dir.Path() / "social.jsonl", nullptr);
    // The completion is still pending when the scope destroys the SDK; the Step that follows would
    // deliver it.
    social.Initialize([&] { done = true; });
  }
  Step();
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace bp::test
