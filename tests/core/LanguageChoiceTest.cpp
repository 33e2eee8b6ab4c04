/*
 * Checks how the display language is picked from three sources in falling priority: the command
 * line, the stored choice and the device. An empty string means that source has no say. A code
 * that is given but unknown ends the search with English and a log line.
 */
#include "core/LanguageChoice.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace Core::Localization {
namespace {

using bp::sdk::SystemLanguage;

TEST(LanguageChoiceTest, TheCommandLineBeatsTheStoredChoiceWhichBeatsTheDevice) {
  // The rows add one source at a time over the same device language. The two with a script or
  // region suffix show that such codes are understood too.
  const struct {
    const char* commandLine;
    const char* stored;
    SystemLanguage system;
    SystemLanguage chosen;
  } cases[] = {
      {"", "", SystemLanguage::Korean, SystemLanguage::Korean},
      {"", "ru", SystemLanguage::Korean, SystemLanguage::Russian},
      {"ja", "ru", SystemLanguage::Korean, SystemLanguage::Japanese},
      {"ja", "", SystemLanguage::Korean, SystemLanguage::Japanese},
      {"zh-Hant", "", SystemLanguage::English, SystemLanguage::ChineseTraditional},
      {"pt-BR", "", SystemLanguage::English, SystemLanguage::Portuguese},
      {"", "", SystemLanguage::Unknown, SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.commandLine, c.stored, c.system), c.chosen)
        << c.commandLine << " / " << c.stored;
  }
}

TEST(LanguageChoiceTest, ACodeThatNamesNoLanguageShowsEnglishWithOneLine) {
  bp::ScopedLogCapture log;
  // The valid stored \"ja\" is not used as a substitute: a wrong code does not fall through to the
  // next source.
  EXPECT_EQ(ChooseLanguage("xx", "ja", SystemLanguage::Korean), SystemLanguage::English);
  EXPECT_EQ(ChooseLanguage("", "klingon", SystemLanguage::Korean), SystemLanguage::English);
  EXPECT_EQ(log->Count("\"xx\" names no language"), 1);
  EXPECT_EQ(log->Count("\"klingon\" names no language"), 1);
}

}  // namespace
}  // namespace Core::Localization
