/*
 * Flattens styled runs into one row with an entry per decoded code point, scaled to px. ShapeRuns
 * picks each glyph through the font chain, and Append adds the kerning against the entry before
 * it.
 */
#include "platform/text/TextShaping.h"

#include "platform/text/Utf8.h"

namespace bp::text {
namespace {

constexpr float kTabWidthInSpaces = 4.0f;

// A newline is not listed: it is recognised by its null glyph in IsLineBreak.
bool IsSpaceCharacter(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == 0x3000 || c == 0x00A0 ||
         (c >= 0x2000 && c <= 0x200A);
}

void Append(std::vector<ShapedGlyph>& row, ShapedGlyph glyph, const FontSet& fonts) {
  // Kerning needs a real glyph before it, not a line break, and equal sizes on both sides. It does
  // apply across runs that differ only in colour, for example.
  if (!row.empty() && row.back().glyph && row.back().style->size == glyph.style->size) {
    glyph.kerning = fonts.Kerning(*row.back().glyph, *glyph.glyph) * glyph.style->size;
  }
  row.push_back(glyph);
}

}  // namespace

bool IsLineBreak(const ShapedGlyph& glyph) {
  return glyph.glyph == nullptr;
}
bool IsSpace(const ShapedGlyph& glyph) {
  return IsSpaceCharacter(glyph.character);
}

std::vector<ShapedGlyph> ShapeRuns(FontSet& fonts, const RichText& text,
                                   std::span<const FontId> chain) {
  std::vector<ShapedGlyph> row;
  for (const TextRun& run : text.runs) {
    const TextStyle& style = run.style;
    const float boldExtra = style.bold ? fonts.BoldExtraAdvance() * style.size : 0.0f;
    for (const char32_t c : DecodeUtf8(run.text)) {
      if (c == U'\n') {
        // Pushed directly, because Append dereferences the glyph, which is null here.
        row.push_back({c, nullptr, &style, 0.0f, 0.0f});
        continue;
      }
      // Tabs and carriage returns are drawn as spaces, wide and empty; they stay in the
      // row so that glyphs keep the indices of the characters they come from.
      const float widthInSpaces = c == U'\t' ? kTabWidthInSpaces : c == U'\r' ? 0.0f : 1.0f;
      const bool asSpace = c == U'\t' || c == U'\r';
      const Glyph& glyph = fonts.GlyphFor(asSpace ? U' ' : c, chain);
      const float advance = glyph.advance * style.size * widthInSpaces;
      Append(row, {c, &glyph, &style, advance + boldExtra, 0.0f}, fonts);
    }
  }
  return row;
}

}  // namespace bp::text
