/*
 * Finds an installed sans-serif font for a script through fontconfig. FindSystemFont looks up the
 * script's row in kQueries, MatchSans asks for the best regular-weight face for its language, and
 * Covers tests that face for the row's sample characters. The test is needed because fontconfig
 * returns its nearest match even when that face lacks the script.
 */
#include "platform/text/FontDiscovery.h"

#include "platform/engine/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace bp::text {
namespace {

struct ScriptQuery {
  FontScript script;
  std::string_view name;
  const char* language;               // fontconfig language tag
  std::array<char32_t, 2> mustCover;  // characters the face has to have
};

// Both samples must be in one face: the last row asks by a Chinese tag, yet a face with 中 but no 한
// is turned down.
constexpr std::array kQueries{
    ScriptQuery{FontScript::Latin, "Latin", "en", {U'A', U'é'}},
    ScriptQuery{FontScript::Cyrillic, "Cyrillic", "ru", {U'Ж', U'я'}},
    ScriptQuery{FontScript::Japanese, "Japanese", "ja", {U'あ', U'漢'}},
    ScriptQuery{FontScript::ChineseKorean, "Chinese and Korean", "zh-cn", {U'中', U'한'}},
};

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Every script passed in needs a row in kQueries, as the search result is dereferenced directly.
const ScriptQuery& QueryFor(FontScript script) {
  return *std::find_if(kQueries.begin(), kQueries.end(),
                       [script](const ScriptQuery& query) { return query.script == script; });
}

bool Covers(FcPattern* match, const ScriptQuery& query) {
  // Points into match, which keeps ownership, so it is not destroyed here.
  FcCharSet* characters = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) != FcResultMatch) return false;
  return std::all_of(query.mustCover.begin(), query.mustCover.end(),
                     [&](char32_t c) { return FcCharSetHasChar(characters, c) != 0; });
}

Pattern MatchSans(const char* language) {
  if (FcInit() == FcFalse) return nullptr;
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
  // Both substitutions must run before FcFontMatch: they apply the configured aliases, such as the
  // real families behind sans-serif, and fill in defaults.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

}  // namespace

std::optional<FontSource> FindSystemFont(FontScript script) {
  const ScriptQuery& query = QueryFor(script);
  const Pattern match = MatchSans(query.language);
  // Also owned by match, so it is valid only until this function returns.
  FcChar8* file = nullptr;
  int index = 0;
  if (!match || !Covers(match.get(), query) ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    Log::Warning("text: no installed font covers {}; install fonts-noto-core and fonts-noto-cjk",
                 query.name);
    return std::nullopt;
  }
  // Picks the face within a collection file; index stays 0 when the pattern has none.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  return FontSource{reinterpret_cast<const char*>(file), index};
}

}  // namespace bp::text
