// Start-up stops on a bad data file, with one line naming the file, the entry and the field.

#include "content/scenes/GameData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"

namespace {

// Runs the real data loader against a private, writable copy of the assets. The constructor copies
// the whole folder and points BOTTLE_PARTY_ASSETS at the copy; each test then leaves it whole,
// overwrites one file or moves one away, and calls LoadGameData. The untouched copy must load, and
// a spoiled one must throw a DataError.
class GameDataTest : public ::testing::Test {
 protected:
  GameDataTest() {
    // AssetsFolder() is asked before the variable is set, so the copy is taken from the assets the
    // test run was given.
    std::filesystem::copy(content::AssetsFolder(), assets.Path(),
                          std::filesystem::copy_options::recursive);
    setenv("BOTTLE_PARTY_ASSETS", assets.Path().c_str(), 1);
  }
  // This body runs before `assets` is destroyed, so the variable is gone before the folder it
  // names.
  ~GameDataTest() override { unsetenv("BOTTLE_PARTY_ASSETS"); }

  void Write(const std::string& file, const std::string& text) {
    std::ofstream(assets.Path() / file) << text;
  }

  bp::test::TempDir assets;
};

TEST_F(GameDataTest, TheShippedDataLoads) {
  const content::scenes::GameData data = content::scenes::LoadGameData();
  EXPECT_GE(data.levels.size(), 22u);
  EXPECT_GE(data.maps.maps.size(), 3u);
  EXPECT_FALSE(data.aiNames.empty());
}

TEST_F(GameDataTest, AMissingFieldStopsStartUpNamingFileEntryAndField) {
  Write("data/levels.json",
        R"({"levels": [{"hairs": [0], "shades": [0], "clothes": [0],
            "shootingIntervalRange": [1, 2], "movementSpeedRange": [3, 4],
            "movementSpeedRangeForAIShooting": [3, 4]}]})");
  try {
    content::scenes::LoadGameData();
    FAIL() << "a bad levels.json loaded";
  } catch (const content::DataError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("levels.json"), std::string::npos) << message;
    EXPECT_NE(message.find("levels[0]"), std::string::npos) << message;
    EXPECT_NE(message.find("shootingType"), std::string::npos) << message;
    // The message must stay a single line, so a line break anywhere in it fails the test.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST_F(GameDataTest, EveryMissingFileStopsStartUpWithTheSameLine) {
  for (const char* file : {"text/ai_names.txt", "data/levels.json", "data/maps.json"}) {
    const std::filesystem::path path = assets.Path() / file;
    // The file is renamed and put back after each pass, so the next pass lacks its own file only
    // and the message can name no other.
    const std::filesystem::path kept = path.string() + ".kept";
    std::filesystem::rename(path, kept);
    try {
      content::scenes::LoadGameData();
      ADD_FAILURE() << "loaded without " << file;
    } catch (const content::DataError& error) {
      EXPECT_EQ(std::string(error.what()),
                path.string() + ": cannot be read (No such file or directory)");
    }
    std::filesystem::rename(kept, path);
  }
}

TEST_F(GameDataTest, AnIllTypedMapFieldStopsStartUp) {
  Write("data/maps.json", R"({"maps": [{"name": 5}]})");
  EXPECT_THROW(content::scenes::LoadGameData(), content::DataError);
}

}  // namespace
