/*
 * Feeds tab-separated text straight to TranslationTable::Parse, checking first what a good table
 * returns and then the error for each kind of bad one. Lookups tell an empty cell from an absent
 * one, and errors give the row and, where one is at fault, the column. No file is read, so the
 * name passed in serves only the messages.
 */
#include "core/TranslationTable.h"

#include <gtest/gtest.h>

#include <string>

#include "core/DataFile.h"

namespace Core::Localization {
namespace {

using bp::sdk::SystemLanguage;

TEST(TranslationTableTest, ReadsKeysLanguagesAndLineBreaks) {
  // The first two rows end in CR LF and the last in LF alone; a carriage return left behind would
  // show up in the language name or the text.
  const TranslationTable table = TranslationTable::Parse(
      "Strings.tsv",
      "id\tEnglish\tJapanese\r\nvictory\tVICTORY!\t勝利！\r\nround_passed\tRound\\npassed!\t\n");
  EXPECT_EQ(table.Languages(), (std::vector{SystemLanguage::English, SystemLanguage::Japanese}));
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"victory", "round_passed"}));
  EXPECT_EQ(table.Find("victory", SystemLanguage::Japanese), "勝利！");
  EXPECT_EQ(table.Find("round_passed", SystemLanguage::English), "Round\npassed!");
  // An empty cell of a known key gives an empty string, while an unknown key or language gives
  // nullopt. Callers can therefore tell an untranslated text from a missing one.
  EXPECT_EQ(table.Find("round_passed", SystemLanguage::Japanese), "");
  EXPECT_EQ(table.Find("combo", SystemLanguage::English), std::nullopt);
  EXPECT_EQ(table.Find("victory", SystemLanguage::Korean), std::nullopt);
}

// Rows and columns count from 1 and the header is row 1, so a "combo" line with two cells under a
// three-column header is reported at row 3, column 3. The last three texts break UTF-8 in
// different ways: a sequence cut short, an overlong form and an encoded surrogate.
TEST(TranslationTableTest, ABadTableNamesTheRowAndColumn) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "Strings.tsv: row 1: the table is empty"},
      {"\n", "Strings.tsv: row 1: the table is empty"},
      {"key\tEnglish\nlevel\tLevel\n", "Strings.tsv: row 1, column 1: the header must start"},
      {"id\tEnglish\tKlingon\nlevel\tLevel\tx\n",
       "Strings.tsv: row 1, column 3: \"Klingon\" names no language"},
      {"id\tEnglish\tEnglish\nlevel\tLevel\tx\n",
       "Strings.tsv: row 1, column 3: \"English\" is already a column"},
      {"id\tGerman\nlevel\tLevel\n", "Strings.tsv: row 1: the header has no \"English\" column"},
      {"id\tEnglish\n", "Strings.tsv: row 2: the table has a header but no keys"},
      {"id\tEnglish\tFrench\nlevel\tLevel\tNiveau\ncombo\tCombo\n",
       "Strings.tsv: row 3, column 3: missing: the header has 3 columns"},
      {"id\tEnglish\nlevel\tLevel\textra\n",
       "Strings.tsv: row 2, column 3: extra: the header has 2 columns"},
      {"id\tEnglish\nlevel\tLevel\ncombo\tCombo\nlevel\tAgain\n",
       "Strings.tsv: row 4, column 1: key \"level\" repeats row 2"},
      {"id\tEnglish\n\tLevel\n", "Strings.tsv: row 2, column 1: the key is empty"},
      {"id\tEnglish\tFrench\nlevel\tLevel\tNiv\xC3\n",
       "Strings.tsv: row 2, column 3: is not valid UTF-8"},
      {"id\tEnglish\nlevel\t\xC0\xAF\n", "Strings.tsv: row 2, column 2: is not valid UTF-8"},
      {"id\tEnglish\nlevel\t\xED\xA0\x80\n", "Strings.tsv: row 2, column 2: is not valid UTF-8"},
  };
  for (const auto& c : cases) {
    try {
      TranslationTable::Parse("Strings.tsv", c.text);
      // Reached only if Parse returns, which would otherwise let a bad table pass unnoticed.
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const content::DataError& e) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // and the message may go on with more detail.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace Core::Localization
