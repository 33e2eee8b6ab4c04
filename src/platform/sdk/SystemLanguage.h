#pragma once
// The languages a device can report, and how a POSIX locale ("ja_JP.UTF-8") or a language
// code ("pt-BR", "zh-Hant") names one. Chinese without a script or region stays plain
// Chinese; the game decides which script that means.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bp::sdk {

enum class SystemLanguage {
  Unknown,
  English,
  Spanish,
  French,
  German,
  Italian,
  Portuguese,
  Russian,
  Turkish,
  Japanese,
  Korean,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Arabic,
};

// "English", "ChineseSimplified", …; "Unknown" for Unknown.
std::string_view SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

// Unknown for "C", "POSIX", an empty text and languages outside the list.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The locale that names the messages' language: the first set one of LC_ALL, LC_MESSAGES
// and LANG, as the C library picks it. `lookup` reads one variable (nullptr when unset).
std::string MessagesLocale(const std::function<const char*(const char*)>& lookup);

}  // namespace bp::sdk
