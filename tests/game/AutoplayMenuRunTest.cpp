// A seeded headless run of five tournaments uses the menu as a player: it names itself,
// flips the switches and back, and the saved game keeps what it set.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "platform/store/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace {

struct Reported {
  std::map<std::string, int> counts;
  std::map<std::string, nlohmann::json> lastParams;
};

Reported ReadEvents(const std::filesystem::path& file) {
  Reported reported;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line);
    const std::string name = event.at("event");
    reported.counts[name] += 1;
    reported.lastParams[name] = event.at("params");
  }
  return reported;
}

TEST(AutoplayMenuRunTest, FiveSeededTournamentsLeaveTheNameAndSwitchesTheBotSet) {
  bp::test::TempDir folder;
  // A run that stops using the menu would wait there for ever: it gets five minutes.
  const std::string command = "timeout 300 " + std::string(BOTTLE_PARTY_BINARY) +
                              " --headless --autoplay --tournaments 5 --seed 31 --data-dir " +
                              folder.Path().string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);

  for (const char* file : {"analytics.jsonl", "social.jsonl"}) {
    SCOPED_TRACE(file);
    const Reported reported = ReadEvents(folder.Path() / file);
    EXPECT_EQ(reported.counts.count("name_entered"), 1u);
    EXPECT_GE(reported.counts.count("sound_switched"), 1u);
    EXPECT_GE(reported.counts.count("haptic_switched"), 1u);
  }
  const Reported social = ReadEvents(folder.Path() / "social.jsonl");
  EXPECT_EQ(social.counts.at("name_entered"), 1);
  EXPECT_EQ(social.counts.at("sound_switched"), 2) << "off, and back on";
  EXPECT_EQ(social.counts.at("haptic_switched"), 2);

  const auto store = bp::SqliteSettingsStore::Open(folder.Path() / "settings.db");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetString("playerName"), "Autoplayer");
  EXPECT_EQ(social.lastParams.at("name_entered").at("character_count"), 10);
  // What the bot last switched to is what the next start finds.
  EXPECT_EQ(store->GetInt("settings_isSoundsOn", -1),
            social.lastParams.at("sound_switched").at("new_value").get<bool>() ? 1 : 0);
  EXPECT_EQ(store->GetInt("settings_isHapticOn", -1),
            social.lastParams.at("haptic_switched").at("new_value").get<bool>() ? 1 : 0);
}

}  // namespace
