/*
 * Maps languages to and from their names and reads them out of locale texts. MessagesLocale picks
 * the locale from the environment through the caller's lookup, and its result can go straight to
 * SystemLanguageFromLocale, where an empty text becomes Unknown. Two tables drive the lookups;
 * Chinese alone needs a second step, because its script depends on what follows the language code.
 */
#include "platform/sdk/SystemLanguage.h"

#include <array>
#include <utility>

#include "platform/engine/AsciiCase.h"

namespace bp::sdk {

namespace {

// Searched in both directions, so the names must stay distinct. A language without an entry here
// would be named "Unknown" and could not be found by name.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 15> kNames{{
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Arabic, "Arabic"},
}};

// The codes are in lower case because they are compared with a lowered locale.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 12> kCodes{{
    {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"tr", SystemLanguage::Turkish},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"zh", SystemLanguage::Chinese},
    {"ar", SystemLanguage::Arabic},
}};

// The Chinese script from what follows "zh": a script ("Hans", "Hant") or a region.
SystemLanguage ChineseFrom(std::string_view rest) {
  // Matching by prefix lets a script be followed by a region: "hans-hk" is Simplified, since it
  // starts with "hans" and "hk" is not at its start.
  for (std::string_view traditional : {"hant", "tw", "hk", "mo"}) {
    if (rest.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
  }
  for (std::string_view simplified : {"hans", "cn", "sg"}) {
    if (rest.starts_with(simplified)) return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  for (const auto& [value, name] : kNames) {
    if (value == language) return name;
  }
  return "Unknown";
}

// The match is exact, including case. "Unknown" gives no value, just as an unlisted name does.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name && value != SystemLanguage::Unknown) return value;
  }
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Cuts the encoding and modifier, then lowers the rest: "zh_TW.UTF-8" becomes "zh_tw", which
  // splits into "zh" and "tw" and gives Traditional Chinese. The text needs its own variable
  // because the views below point into it.
  std::string lower = LowerAscii(locale.substr(0, locale.find_first_of(".@")));
  const auto separator = lower.find_first_of("_-");
  const std::string_view language = std::string_view(lower).substr(0, separator);
  const std::string_view rest = separator == std::string::npos
                                    ? std::string_view()
                                    : std::string_view(lower).substr(separator + 1);
  if (language.empty()) return SystemLanguage::Unknown;
  for (const auto& [code, value] : kCodes) {
    if (code != language) continue;
    return value == SystemLanguage::Chinese ? ChineseFrom(rest) : value;
  }
  return SystemLanguage::Unknown;
}

std::string MessagesLocale(const std::function<const char*(const char*)>& lookup) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(variable);
    // A variable set to an empty text counts as unset, so the search goes on to the next one.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace bp::sdk
