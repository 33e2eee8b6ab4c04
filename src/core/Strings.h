#pragma once
// Strings: the translation table and the language every text of the game is shown in. One
// instance for the run; start-up loads the table and chooses the language before any
// screen is built.

#include <string>
#include <string_view>
#include <unordered_set>

#include "core/TranslationTable.h"
#include "platform/engine/Event.h"
#include "platform/sdk/SystemLanguage.h"

namespace Core::Localization {

inline constexpr std::string_view kMissingText = "<err-localization>";

class Strings {
 public:
  static Strings& Instance();

  // The key's text in the current language; English where that language's cell is empty
  // (one warning per key), kMissingText for a key the table lacks (one error per key).
  static std::string Get(std::string_view keyword);

  void SetTable(TranslationTable table);
  const TranslationTable& Table() const { return table_; }

  // A language the table has no column for shows English, and says so once in the log.
  void SetLanguage(bp::sdk::SystemLanguage requested);
  // The language as the game branches on it: both Chinese scripts are Chinese.
  bp::sdk::SystemLanguage language() const;
  // The column the texts come from (ChineseSimplified, not Chinese).
  bp::sdk::SystemLanguage column() const { return column_; }
  bool isUsingAsianLanguage() const;

  // Raised after the language changed, so that shown texts can be set again.
  bp::Event<> languageChanged;

 private:
  std::string Lookup(std::string_view keyword);

  TranslationTable table_;
  bp::sdk::SystemLanguage column_ = bp::sdk::SystemLanguage::English;
  std::unordered_set<std::string> reported_;  // keys already logged for this language
};

}  // namespace Core::Localization
