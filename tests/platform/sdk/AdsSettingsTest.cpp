/*
 * Checks that advertisement settings load from a JSON file, and that a file unable to supply them
 * yields no settings. Both tests prepare a path in a temporary folder, pass it to LoadAdsSettings
 * and examine the optional it returns. The failure table also captures the log, since a single
 * error line without the key is part of the expected result.
 */
#include "platform/sdk/AdsSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace bp::test {
namespace {

// The failure table spells this text out again in its raw strings. Change both together, or the
// search for the key in the log would pass without proving anything.
constexpr const char* kSecretKey = "secret-key-that-must-never-be-logged";

TEST(AdsSettingsTest, AFileSetsTheSecretsAndTheNetworkBehaviour) {
  TempDir dir;
  // fmt turns each doubled brace into a literal one, so only the sdk_key placeholder is filled.
  // The temporary stream closes at the end of the statement, before the load reads the file.
  std::ofstream(dir.Path() / "ads.json") << fmt::format(
      R"({{"sdk_key": "{}", "interstitial_unit": "i1", "rewarded_unit": "r1",
          "fill_rate": 0.25, "rewarded_seconds": 8, "consent_dialog_applies": false}})",
      kSecretKey);
  const auto settings = sdk::LoadAdsSettings(dir.Path() / "ads.json");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->sdkKey, kSecretKey);
  EXPECT_EQ(settings->units.interstitial, "i1");
  EXPECT_EQ(settings->units.rewarded, "r1");
  EXPECT_DOUBLE_EQ(settings->fillRate, 0.25);
  EXPECT_DOUBLE_EQ(settings->rewardedSeconds, 8.0);
  EXPECT_FALSE(settings->consentDialogApplies);
  // The file leaves out the load latency, so the built-in value must remain.
  EXPECT_DOUBLE_EQ(settings->loadLatencySeconds,
                   sdk::AdsSettings::BuiltInTest().loadLatencySeconds);
}

// A FIFO would block start-up until a writer came, and /dev/zero would read until the
// memory ran out.
TEST(AdsSettingsTest, AMissingMalformedOrSpecialFileTurnsAdsOffWithOneLineAndNoSecret) {
  enum class Place { File, Fifo, DevZero };
  struct Case {
    const char* name;
    const char* text;  // for a file; null: no file
    Place place = Place::File;
  };
  for (const Case& c :
       {Case{"missing", nullptr}, Case{"not json", "{\"sdk_key\": "}, Case{"not an object", "[]"},
        Case{"key not a text", R"({"sdk_key": 5, "interstitial_unit": "i", "rewarded_unit": "r"})"},
        Case{"fill out of range",
             R"({"sdk_key": "secret-key-that-must-never-be-logged", "interstitial_unit": "i",
                 "rewarded_unit": "r", "fill_rate": 2})"},
        Case{"no rewarded unit",
             R"({"sdk_key": "secret-key-that-must-never-be-logged", "interstitial_unit": "i"})"},
        Case{"fifo", nullptr, Place::Fifo}, Case{"/dev/zero", nullptr, Place::DevZero}}) {
    TempDir dir;
    std::filesystem::path path = dir.Path() / "ads.json";
    if (c.text) std::ofstream(path) << c.text;
    if (c.place == Place::Fifo) {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    if (c.place == Place::DevZero) path = "/dev/zero";
    // A new capture for each case keeps the expected count at one; a shared one would add up the
    // lines of earlier cases.
    ScopedLogCapture log;
    EXPECT_FALSE(sdk::LoadAdsSettings(path)) << c.name;
    EXPECT_EQ(log->Count(LogLevel::Error, "advertisements are off"), 1) << c.name;
    EXPECT_EQ(log->Count(kSecretKey), 0) << c.name;
  }
}

}  // namespace
}  // namespace bp::test
