#include "platform/text/LineBreaking.h"

#include <algorithm>
#include <string_view>

namespace bp::text {
namespace {

constexpr float kWidthTolerance = 0.001f;  // px; rounding must not push a glyph over

bool IsCjk(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, kana
         (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);  // further ideographs
}

// Characters that must not start a line, and ones that must not end one.
constexpr std::u32string_view kClosing = U")]},.!?:;%、。，．：；！？）」』】〕〉》ー・…";
constexpr std::u32string_view kOpening = U"([{（「『【〔〈《";

bool CanBreakBetween(const ShapedGlyph& before, const ShapedGlyph& after) {
  if (IsSpace(after)) return false;  // spaces hang at the end of the line instead
  if (IsSpace(before)) return true;
  if (kClosing.find(after.character) != std::u32string_view::npos) return false;
  if (kOpening.find(before.character) != std::u32string_view::npos) return false;
  return IsCjk(before.character) || IsCjk(after.character) || before.character == U'-';
}

LineRange MakeLine(const std::vector<ShapedGlyph>& glyphs, size_t begin, size_t end,
                   size_t styleAt) {
  LineRange line{begin, end};
  for (size_t i = begin; i < end; ++i) line.size = std::max(line.size, glyphs[i].style->size);
  if (begin == end && styleAt < glyphs.size()) line.size = glyphs[styleAt].style->size;
  while (line.end > line.begin && IsSpace(glyphs[line.end - 1])) --line.end;
  std::vector<float> pens;
  line.width = PenPositions(glyphs, line, pens);
  return line;
}

}  // namespace

float PenPositions(const std::vector<ShapedGlyph>& glyphs, const LineRange& line,
                   std::vector<float>& pens) {
  pens.clear();
  float x = 0.0f;
  for (size_t i = line.begin; i < line.end; ++i) {
    if (i > line.begin) x += glyphs[i].kerning;
    pens.push_back(x);
    x += glyphs[i].advance;
  }
  return x;
}

std::vector<LineRange> BreakLines(const std::vector<ShapedGlyph>& glyphs, float maxWidth,
                                  bool wrap) {
  const bool wrapping = wrap && maxWidth > 0.0f;
  std::vector<LineRange> lines;
  size_t start = 0;
  size_t lastBreak = 0;
  float x = 0.0f;
  size_t i = 0;
  while (i < glyphs.size()) {
    const ShapedGlyph& glyph = glyphs[i];
    if (IsLineBreak(glyph)) {
      lines.push_back(MakeLine(glyphs, start, i, i));
      start = lastBreak = i = i + 1;
      x = 0.0f;
      continue;
    }
    if (i > start && CanBreakBetween(glyphs[i - 1], glyph)) lastBreak = i;
    const float right = x + (i > start ? glyph.kerning : 0.0f) + glyph.advance;
    if (wrapping && i > start && !IsSpace(glyph) && right > maxWidth + kWidthTolerance) {
      const size_t breakAt = lastBreak > start ? lastBreak : i;
      lines.push_back(MakeLine(glyphs, start, breakAt, breakAt));
      // A break always falls before a non-space, so the next line starts with ink.
      start = lastBreak = i = breakAt;
      x = 0.0f;
      continue;
    }
    x = right;
    ++i;
  }
  const size_t styleAt = start < glyphs.size() ? start : glyphs.size() - 1;
  lines.push_back(MakeLine(glyphs, start, glyphs.size(), glyphs.empty() ? 0 : styleAt));
  return lines;
}

}  // namespace bp::text
