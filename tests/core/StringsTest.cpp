/*
 * Checks which text is shown for a key and a language, and what is logged when a fallback steps
 * in. All tests go through the one Strings instance, which the fixture loads with a small table
 * and sets to English before each test and again after it. The table has gaps on purpose: an empty
 * cell, an absent key and an absent column each lead to a different fallback.
 */
#include "core/Strings.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace Core::Localization {
namespace {

using bp::sdk::SystemLanguage;

// French lacks "combo", Japanese lacks "level", and Korean and Turkish have no column. The doubled
// backslash puts a backslash and an n into the table text, which is read as a line break.
constexpr const char* kTable =
    "id\tEnglish\tFrench\tJapanese\tChineseSimplified\tChineseTraditional\n"
    "victory\tVICTORY!\tVICTOIRE !\t勝利！\t胜利！\t勝利！\n"
    "combo\tCOMBO\t\tコンボ\t连击\t連擊\n"
    "level\tLevel\\n2\tNiveau\t\tx\ty\n";

class StringsTest : public ::testing::Test {
 protected:
  StringsTest() {
    strings.SetTable(TranslationTable::Parse("Strings.tsv", kTable));
    strings.SetLanguage(SystemLanguage::English);
  }
  // The instance outlives the test, so a language left set here would carry over to whatever uses
  // it next.
  ~StringsTest() override { strings.SetLanguage(SystemLanguage::English); }

  Strings& strings = Strings::Instance();
  bp::ScopedLogCapture log;
};

TEST_F(StringsTest, AnEmptyCellShowsEnglishAndWarnsOncePerKey) {
  strings.SetLanguage(SystemLanguage::French);
  EXPECT_EQ(Strings::Get("victory"), "VICTOIRE !");
  EXPECT_EQ(Strings::Get("combo"), "COMBO");
  // Asked twice on purpose: the second lookup falls back again but must leave the warning count at
  // 1.
  EXPECT_EQ(Strings::Get("combo"), "COMBO");
  strings.SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(Strings::Get("level"), "Level\n2");
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "\"combo\" has no French translation"), 1);
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "\"level\" has no Japanese translation"), 1);
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "victory"), 0);
}

TEST_F(StringsTest, AKeyTheTableLacksShowsTheErrorTextAndIsLoggedOnce) {
  EXPECT_EQ(Strings::Get("FIRST_EXAMPLE"), kMissingText);
  EXPECT_EQ(Strings::Get("FIRST_EXAMPLE"), kMissingText);
  EXPECT_EQ(log->Count(bp::LogLevel::Error, "no key \"FIRST_EXAMPLE\""), 1);
}

TEST_F(StringsTest, ALanguageWithoutAColumnShowsEnglishAndSaysSo) {
  // Starts from French so that ending up in English is a real change and not just the fixture's
  // starting state.
  strings.SetLanguage(SystemLanguage::French);
  strings.SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(strings.language(), SystemLanguage::English);
  EXPECT_EQ(Strings::Get("victory"), "VICTORY!");
  EXPECT_EQ(log->Count(bp::LogLevel::Info, "Korean has no translation"), 1);
  EXPECT_FALSE(strings.isUsingAsianLanguage());
}

// column() keeps the script whose texts are read, while language() reports both as Chinese. Code
// that has to tell the scripts apart needs column().
TEST_F(StringsTest, BothChineseScriptsCountAsChineseAndPlainChineseIsSimplified) {
  const struct {
    SystemLanguage requested;
    SystemLanguage column;
    const char* victory;
  } cases[] = {
      {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified, "胜利！"},
      {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified, "胜利！"},
      {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional, "勝利！"},
  };
  for (const auto& c : cases) {
    strings.SetLanguage(c.requested);
    EXPECT_EQ(strings.column(), c.column);
    EXPECT_EQ(strings.language(), SystemLanguage::Chinese);
    EXPECT_TRUE(strings.isUsingAsianLanguage());
    EXPECT_EQ(Strings::Get("victory"), c.victory);
  }
}

// English to Japanese tells once, Japanese again tells nobody, and Turkish falls back to English,
// which is a second change: 2 in all.
TEST_F(StringsTest, ChangingTheLanguageTellsTheListenersOnlyWhenItChanges) {
  int told = 0;
  const bp::ListenerId id = strings.languageChanged.AddListener([&told] { ++told; });
  strings.SetLanguage(SystemLanguage::Japanese);
  strings.SetLanguage(SystemLanguage::Japanese);
  strings.SetLanguage(SystemLanguage::Turkish);  // no column: English
  // The listener holds a reference to the local counter, while the instance lives on and changes
  // language in other tests, so it has to be removed before this one ends.
  strings.languageChanged.RemoveListener(id);
  EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace Core::Localization
