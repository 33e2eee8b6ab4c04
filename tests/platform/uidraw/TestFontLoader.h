#pragma once
// Font files named directly, so that glyph output does not change when someone installs
// another font (scripts/setup brings them: fonts-noto-core, fonts-noto-cjk).

#include <vector>

#include "platform/ui/SdfTextLayouter.h"

namespace bp::ui::test {

inline std::vector<text::FontId> LoadNotoFonts(text::FontSet& fonts) {
  std::vector<text::FontId> chain;
  for (const text::FontSource& source :
       {text::FontSource{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
        text::FontSource{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0}}) {
    if (const auto font = fonts.AddFont(source)) chain.push_back(*font);
  }
  return chain;
}

}  // namespace bp::ui::test
