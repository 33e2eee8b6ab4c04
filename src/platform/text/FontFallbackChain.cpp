/*
 * Joins the per-script lookups into one chain of font ids, which may come back empty.
 */
#include "platform/text/FontDiscovery.h"

#include <algorithm>

namespace bp::text {

std::vector<FontId> AddSystemFonts(FontSet& fonts) {
  std::vector<FontId> chain;
  for (const FontScript script : kFontScripts) {
    const auto source = FindSystemFont(script);
    if (!source) continue;
    const auto font = fonts.AddFont(*source);
    // AddFont repeats an id when two scripts share a file.
    if (font && std::find(chain.begin(), chain.end(), *font) == chain.end()) {
      chain.push_back(*font);
    }
  }
  return chain;
}

}  // namespace bp::text
