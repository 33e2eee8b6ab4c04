#pragma once
// The seam between the UI's Text component and the text engine: a Text asks a
// TextLayouter for the layout of its string in a block of its rect's size, and for its
// glyph quads only when it is drawn. The text engine implements it over its fonts and
// glyph atlas; tests use a monospace stand-in.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextLayout.h"
#include "platform/ui/UiTypes.h"

namespace bp::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutRequest {
  std::string_view text;   // UTF-8
  float fontSize = 36.0f;  // canvas units
  Vec2 blockSize{0.0f};    // canvas units; lines wrap at the width when `wrap`
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  bool richText = true;      // false shows tags literally (typed text must never be markup)
  float lineSpacing = 0.0f;  // extra space between lines, hundredths of the font size
  int font = 0;              // the text engine's font or fallback chain
};

// Positions are in the block's frame: origin at its bottom-left corner, y up, canvas units.
struct GlyphQuad {
  UiRect position;
  Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 at the bottom left, as UiQuad
  std::uint32_t atlasPage = 0;
  Color color = kWhite;  // colour tags; white elsewhere (the Text's colour tints it all)
  float edge = 0.5f;
};

struct TextLinkArea {
  int link = -1;  // index into TextLayoutResult::links
  UiRect area;
};

// Where the caret stands before code point i (i = 0..count): a vertical segment.
struct CaretStop {
  Vec2 bottom{0.0f};
  float height = 0.0f;
};

struct TextLayoutResult {
  // In drawing order. A layouter may leave them to Ink, which a Text calls before it
  // draws: the text engine does, so that a text that is only measured renders no glyph.
  std::vector<GlyphQuad> glyphs;
  std::vector<text::TextPiece> pieces;  // what Ink makes the glyphs from
  std::vector<TextLinkArea> linkAreas;
  std::vector<std::string> links;  // link ids in the order their tags open
  std::vector<CaretStop> carets;   // one per code-point boundary of the plain text
  UiRect bounds;                   // the laid-out lines
};

class TextLayouter {
 public:
  virtual ~TextLayouter() = default;
  virtual TextLayoutResult Layout(const TextLayoutRequest& request) = 0;
  // Makes the glyphs of a layout that left them to be made; nothing when there are none.
  virtual void Ink(TextLayoutResult& layout) { layout.pieces.clear(); }
  // The atlas that glyph quads' pages index, for the renderer; none for stand-ins.
  virtual const text::GlyphAtlas* Atlas() const { return nullptr; }
};

}  // namespace bp::ui
