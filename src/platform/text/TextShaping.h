#pragma once
// Internal to the text module: rich-text runs turned into a flat row of glyphs with their
// sizes and advances in px, ready to be broken into lines.

#include "platform/text/FontSet.h"
#include "platform/text/RichText.h"

#include <span>
#include <vector>

namespace bp::text {

struct ShapedGlyph {
  char32_t character = 0;
  const Glyph* glyph = nullptr;      // null for a line break
  const TextStyle* style = nullptr;  // the run's style; lives as long as the RichText
  float advance = 0.0f;              // px
  float kerning = 0.0f;              // px added before this glyph after its neighbour
};

bool IsLineBreak(const ShapedGlyph& glyph);
bool IsSpace(const ShapedGlyph& glyph);

std::vector<ShapedGlyph> ShapeRuns(FontSet& fonts, const RichText& text,
                                   std::span<const FontId> chain);

}  // namespace bp::text
