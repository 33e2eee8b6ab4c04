#pragma once
// Lays rich text out in a block: lines broken to the block's width, aligned, and the
// pieces to draw placed on them (glyphs and underlines), plus the areas of links for
// hit-testing. Layout needs only metrics; InkQuads turns the pieces into textured quads
// when the text is drawn, rendering glyphs that are drawn for the first time.
//
// Coordinates are px in the block's own frame: origin at its bottom-left corner, y up,
// like screen points. Quads sample the font set's atlas; a renderer draws each as a
// distance field with its edge at `edge` (underlines sample a solid patch).

#include "platform/math/Math.h"
#include "platform/text/FontSet.h"
#include "platform/text/RichText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bp::text {

// Start, centre, end, in this order (layout relies on it).
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct SizeRange {
  float min = 10.0f;  // px
  float max = 72.0f;  // px
};

struct TextBlock {
  float width = 0.0f;   // px; lines wrap here when wrapping is on
  float height = 0.0f;  // px; 0 makes the block exactly as tall as its text
  TextStyle style;      // size and colour outside every tag
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  float lineSpacing = 0.0f;  // extra space between lines, hundredths of the base size
  // When set, the base size becomes the largest in the range at which the text fits the
  // block (the smallest when none does); style.size is then ignored.
  std::optional<SizeRange> autoSize;
  std::vector<FontId> fonts;  // fallback chain; empty uses every font of the set in order
};

struct Rect {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  bool Contains(Vec2 point) const {
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }
};

struct TextQuad {
  Rect position;
  AtlasPatch texture;
  Rgba color;
  float edge = 0.5f;  // distance value of the outline, 0 to 1
};

// One thing to draw: a glyph at its pen, or a solid quad (an underline) at `solid`.
struct TextPiece {
  std::optional<Glyph> glyph;  // none for a solid quad
  Vec2 pen{0.0f};              // the glyph's origin on the baseline
  float size = 0.0f;           // px
  float boldShift = 0.0f;      // px to the right: bold grows both ways from the advance's centre
  Rect solid;
  Rgba color;
  float edge = 0.5f;
};

struct LinkArea {
  int link = -1;  // index into TextLayout::links
  Rect area;      // one line's part of the link, full line height
};

// Where a caret stands before a code point of the plain text (or after the last one).
struct CaretPosition {
  float x = 0.0f;
  int line = 0;  // index into TextLayout::lines
};

struct TextLine {
  int begin = 0;  // code points of the plain text; trailing spaces left out
  int end = 0;
  float baseline = 0.0f;  // y
  Rect box;               // the line's ink advance and full height
};

struct TextLayout {
  std::vector<TextPiece> pieces;  // glyphs and underlines, in drawing order
  std::vector<TextLine> lines;
  // One per code-point boundary of the plain text, 0 to its length: a boundary where a
  // line wraps belongs to the line it starts; spaces hanging past a line's end move it on.
  std::vector<CaretPosition> carets;
  std::vector<LinkArea> linkAreas;
  std::vector<std::string> links;  // ids, in the order their tags open
  Rect bounds;                     // the laid-out lines, after alignment
  float fontSize = 0.0f;           // base size used, after auto-size

  // The index of the link under the point, or -1.
  int LinkAt(Vec2 point) const;
};

TextLayout LayoutText(FontSet& fonts, std::string_view markup, const TextBlock& block);

// The quads of the pieces, in drawing order; glyphs without ink (spaces) give none.
std::vector<TextQuad> InkQuads(FontSet& fonts, std::span<const TextPiece> pieces);

}  // namespace bp::text
