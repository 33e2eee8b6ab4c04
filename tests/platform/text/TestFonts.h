#pragma once
// Font files named directly, so that glyph output does not change when someone installs
// another font. They come with scripts/setup (fonts-noto-core, fonts-noto-cjk).

#include "platform/text/FontSet.h"

#include <gtest/gtest.h>

namespace bp::text::test {

inline const FontSource kNotoSans{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0};
inline const FontSource kNotoSansGeorgian{
    "/usr/share/fonts/truetype/noto/NotoSansGeorgian-Regular.ttf", 0};
inline const FontSource kNotoCjkJapanese{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                         0};

// A font set with NotoSans, then the Japanese CJK face.
class NotoFontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto latin = fonts.AddFont(kNotoSans);
    const auto cjk = fonts.AddFont(kNotoCjkJapanese);
    ASSERT_TRUE(latin && cjk) << "the Noto fonts are missing: run scripts/setup";
    latinFont = *latin;
    cjkFont = *cjk;
  }

  FontSet fonts;
  FontId latinFont = 0;
  FontId cjkFont = 0;
};

}  // namespace bp::text::test
