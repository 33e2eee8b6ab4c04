/*
 * Serves font lookups in the browser build from a fixed table of packaged files, checking on each
 * call that the file is really there.
 */
#include "platform/text/FontDiscovery.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/engine/Log.h"

namespace bp::text {
namespace {

struct ShippedFont {
  FontScript script;
  std::string_view name;
  const char* file;  // in the build's packaged files (scripts/web subsets the Noto fonts)
};

// Each FontScript needs an entry, because FindSystemFont dereferences its search result without
// testing for the end. Latin and Cyrillic name the same file, so both scripts yield equal sources.
constexpr std::array kShipped{
    ShippedFont{FontScript::Latin, "Latin", "/fonts/NotoSans-Regular.ttf"},
    ShippedFont{FontScript::Cyrillic, "Cyrillic", "/fonts/NotoSans-Regular.ttf"},
    ShippedFont{FontScript::Japanese, "Japanese", "/fonts/NotoSansCJK-Japanese.otf"},
    ShippedFont{FontScript::ChineseKorean, "Chinese and Korean", "/fonts/NotoSansCJK-Chinese.otf"},
};

}  // namespace

std::optional<FontSource> FindSystemFont(FontScript script) {
  const ShippedFont& font =
      *std::find_if(kShipped.begin(), kShipped.end(),
                    [script](const ShippedFont& f) { return f.script == script; });
  // With an error code passed in, a failed lookup returns false instead of throwing.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(font.file, missing)) {
    Log::Warning("text: the build ships no font for {} ({} is missing)", font.name, font.file);
    return std::nullopt;
  }
  return FontSource{font.file, 0};
}

}  // namespace bp::text
