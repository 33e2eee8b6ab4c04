/*
 * Checks how the system language is worked out from locale text and environment variables, and how
 * languages convert to and from their names. Each table runs through one function:
 * SystemLanguageFromLocale maps a locale to a language, and MessagesLocale picks the locale
 * through a lookup passed in by the caller. That lookup lets the tests supply their own variables
 * without touching the process environment.
 */
#include "platform/sdk/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace bp::sdk {
namespace {

TEST(SystemLanguageTest, LocalesAndCodesNameTheirLanguage) {
  const struct {
    const char* locale;
    SystemLanguage language;
  } cases[] = {
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"de_DE@euro", SystemLanguage::German},
      {"pt_BR.utf8", SystemLanguage::Portuguese},
      {"RU", SystemLanguage::Russian},
      {"tr-TR", SystemLanguage::Turkish},
      {"ar_EG.UTF-8", SystemLanguage::Arabic},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"nl_NL", SystemLanguage::Unknown},
  };
  // Encoding, modifier, letter case and separator must not matter. For Chinese the region or
  // script decides: CN and Hans are simplified, TW, HK and Hant traditional, and a bare zh stays
  // undecided.
  for (const auto& c : cases) {
    EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
  }
}

TEST(SystemLanguageTest, TheMessagesLocaleIsTheFirstSetOfLcAllLcMessagesAndLang) {
  const struct {
    std::map<std::string, std::string> environment;
    const char* locale;
  } cases[] = {
      {{{"LANG", "fr_FR"}}, "fr_FR"},
      {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "ko_KR"}}, "ko_KR"},
      {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "it_IT"}}, "it_IT"},
      {{{"LANG", "fr_FR"}, {"LC_ALL", ""}}, "fr_FR"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    // Answers as getenv does, with null for an unset name. An empty LC_ALL is found but must count
    // as unset, so LANG's fr_FR wins.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(MessagesLocale(lookup), c.locale);
  }
}

TEST(SystemLanguageTest, NamesGoBothWays) {
  EXPECT_EQ(SystemLanguageFromName("ChineseTraditional"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Arabic), "Arabic");
  // Unknown is a language value, yet its name does not convert back; the lower-case name below
  // fails because case matters.
  EXPECT_EQ(SystemLanguageFromName("Unknown"), std::nullopt);
  EXPECT_EQ(SystemLanguageFromName("english"), std::nullopt);
}

}  // namespace
}  // namespace bp::sdk
