// The translation table the game ships: it loads, and every language says every key.

#include <gtest/gtest.h>

#include <string>

#include "core/DataFile.h"
#include "core/TranslationTable.h"

namespace Core::Localization {
namespace {

using bp::sdk::SystemLanguage;

// The path doubles as the name that Parse puts in its error messages, so a malformed file fails
// the test with its row and column.
TranslationTable ShippedTable() {
  const auto path = content::AssetsFolder() / "text" / "Strings.tsv";
  return TranslationTable::Parse(path.string(), content::LoadTextFile(path));
}

// Counts literal "{}" pairs and steps past both characters of each, so "{}{}" gives 2. A numbered
// form such as "{0}" is not counted.
std::size_t Placeholders(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2)) {
    ++count;
  }
  return count;
}

TEST(StringsAssetTest, EveryLanguageTranslatesEveryKeyWithTheSamePlaceholders) {
  const TranslationTable table = ShippedTable();
  const SystemLanguage languages[] = {SystemLanguage::English,
                                      SystemLanguage::Spanish,
                                      SystemLanguage::French,
                                      SystemLanguage::German,
                                      SystemLanguage::Italian,
                                      SystemLanguage::Portuguese,
                                      SystemLanguage::Russian,
                                      SystemLanguage::Turkish,
                                      SystemLanguage::Japanese,
                                      SystemLanguage::Korean,
                                      SystemLanguage::ChineseSimplified,
                                      SystemLanguage::ChineseTraditional,
                                      SystemLanguage::Arabic};
  for (SystemLanguage language : languages) {
    // Stops at the first language without a column, since each of its keys would fail below as
    // well.
    ASSERT_TRUE(table.HasLanguage(language)) << bp::sdk::SystemLanguageName(language);
    for (const std::string& key : table.Keys()) {
      // A missing entry and an empty cell both become "", so the one check for empty text catches
      // either.
      const std::string text = table.Find(key, language).value_or("");
      const std::string english = table.Find(key, SystemLanguage::English).value_or("");
      EXPECT_FALSE(text.empty()) << key << " in " << bp::sdk::SystemLanguageName(language);
      // Compares with English by number only: a text with one "{}" too few or too many fails,
      // while a different position in the sentence is fine.
      EXPECT_EQ(Placeholders(text), Placeholders(english))
          << key << " in " << bp::sdk::SystemLanguageName(language);
    }
  }
}

TEST(StringsAssetTest, TheKeysTheGameAsksForAreThere) {
  const TranslationTable table = ShippedTable();
  // Keys written out by hand, so a new fixed key has to be added here to be covered. Those that
  // depend on game data are appended from the data files below.
  std::vector<std::string> asked = {"level",
                                    "next_level",
                                    "combo",
                                    "headshot",
                                    "run",
                                    "shoot",
                                    "victory",
                                    "you_lost",
                                    "is_shot",
                                    "round_passed",
                                    "you_are_disqualified",
                                    "bought",
                                    "FIRST_EXAMPLE"};
  const auto maps = content::DataFile::Load(content::AssetsFolder() / "data" / "maps.json");
  for (const content::DataEntry& map : maps.Root().Array("maps", 1)) {
    // The key is built from the map's analytics name: a map named "x" there needs a row "map_x".
    // Renaming it in maps.json therefore means renaming the row too.
    asked.push_back("map_" + map.String("nameInAnalytics"));
  }
  const auto outfits = content::DataFile::Load(content::AssetsFolder() / "data" / "outfits.json");
  for (const content::DataEntry& outfit : outfits.Root().Array("outfits", 1)) {
    // Outfits store their whole key, so no prefix is added.
    asked.push_back(outfit.String("nameKeyInLocalization"));
  }
  // EXPECT rather than ASSERT, so one run lists all the missing keys.
  for (const std::string& key : asked) EXPECT_TRUE(table.HasKey(key)) << key;
}

}  // namespace
}  // namespace Core::Localization
