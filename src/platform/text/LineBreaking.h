#pragma once
// Internal to the text module: greedy line breaking. Lines break at explicit line breaks
// and, when wrapping, at the last opportunity before the width runs out: after spaces,
// around CJK characters (keeping closing punctuation with what it closes), after hyphens,
// and inside a word only when the word alone is wider than the line.

#include "platform/text/TextShaping.h"

#include <vector>

namespace bp::text {

struct LineRange {
  size_t begin = 0;    // first glyph
  size_t end = 0;      // one past the last glyph drawn (trailing spaces left out)
  float size = -1.0f;  // largest font size on the line, px; negative when it is empty
  float width = 0.0f;  // px from the first glyph's pen to the last one's advance
};

// `maxWidth` <= 0 or `wrap` false breaks only at line breaks.
std::vector<LineRange> BreakLines(const std::vector<ShapedGlyph>& glyphs, float maxWidth,
                                  bool wrap);

// Pen x of every glyph in the line, from 0, and the line's width.
float PenPositions(const std::vector<ShapedGlyph>& glyphs, const LineRange& line,
                   std::vector<float>& pens);

}  // namespace bp::text
