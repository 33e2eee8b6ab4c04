/*
 * Turns markup into placed glyphs, underlines, link areas and carets, and later turns the placed
 * pieces into textured quads. LayoutText settles the base size, either directly or by laying the
 * text out repeatedly until the largest fitting size is found. For each size a Builder parses,
 * shapes, breaks lines, stacks their baselines downwards, then emits line by line; the pens and
 * start index of the current line are shared by the emitting methods. Carets come last because
 * they read the finished lines. InkQuads is a separate step, so trial layouts need no glyph
 * images.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/LineBreaking.h"
#include "platform/text/TextShaping.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace bp::text {
namespace {

// Each step halves the interval: a range of 10 to 72 px ends about 0.015 px wide.
constexpr int kAutoSizeSteps = 12;
// Absorbs float rounding, so text that exactly fills the block still counts as fitting.
constexpr float kFitTolerance = 0.01f;  // px

struct PlacedLine {
  LineRange range;
  float baseline = 0.0f;  // px below the top of the text
  float ascent = 0.0f;
  float descent = 0.0f;
};

// Both alignments list start, centre and end in that order.
template <typename Align>
float ShareOfRoomBefore(Align align) {
  // The enum values 0, 1 and 2 become 0, 0.5 and 1, the part of the spare room that goes before
  // the text.
  return static_cast<float>(static_cast<int>(align)) / 2.0f;
}

// Calls emit(first, last) for every longest stretch of glyphs whose key is set and equal.
template <typename KeyOf, typename Emit>
void ForEachSpan(size_t count, KeyOf keyOf, Emit emit) {
  // Keys A, A, none, B give emit(0, 1) and emit(3, 3); an unset key is stepped over one glyph at a
  // time.
  size_t i = 0;
  while (i < count) {
    const auto key = keyOf(i);
    size_t next = i + 1;
    while (next < count && key && keyOf(next) == key) ++next;
    if (key) emit(i, next - 1);
    i = next;
  }
}

class Builder {
 public:
  // PrimaryMetrics reads fonts_ and block_, so both must stay declared before metrics_.
  Builder(FontSet& fonts, const TextBlock& block, float baseSize)
      : fonts_(fonts), block_(block), baseSize_(baseSize), metrics_(PrimaryMetrics()) {}

  TextLayout Build(std::string_view markup) {
    TextStyle base = block_.style;
    base.size = baseSize_;
    // Shaped glyphs point at the styles inside this object, so it must outlive every use of
    // glyphs_ below; the layout gets copies.
    const RichText text = ParseRichText(markup, base);
    glyphs_ = ShapeRuns(fonts_, text, block_.fonts);
    const auto lines = PlaceLines(BreakLines(glyphs_, block_.width, block_.wrap));
    // Needs at least one line, even for empty text.
    const float contentHeight = lines.back().baseline + lines.back().descent;
    const float blockHeight = block_.height > 0.0f ? block_.height : contentHeight;
    // With y up, a 100 px block holding 40 px of text has its top edge at 100, 70 or 40 for top,
    // middle or bottom. Text taller than the block makes the room negative and spills over by the
    // same shares.
    top_ = blockHeight - ShareOfRoomBefore(block_.vertical) * (blockHeight - contentHeight);

    TextLayout layout;
    layout.links = text.links;
    layout.fontSize = baseSize_;
    // Left and right start at opposite extremes so that the first line replaces both.
    constexpr float kUnset = std::numeric_limits<float>::max();
    layout.bounds = {kUnset, top_ - contentHeight, -kUnset, top_};
    for (const PlacedLine& line : lines) EmitLine(line, layout);
    EmitCarets(lines, layout);
    return layout;
  }

 private:
  // Line heights follow the first font of the chain, or font 0 when the chain is empty or starts
  // with an unknown id, whichever font supplies a glyph.
  FontMetrics PrimaryMetrics() const {
    if (!block_.fonts.empty() && block_.fonts.front() < fonts_.FontCount()) {
      return fonts_.Metrics(block_.fonts.front());
    }
    return fonts_.FontCount() > 0 ? fonts_.Metrics(0) : FontMetrics{};
  }

  // Baselines: each line's ascent below the previous line's descent and gap, plus the
  // block's extra spacing; a line is as tall as its largest text.
  std::vector<PlacedLine> PlaceLines(const std::vector<LineRange>& ranges) const {
    // Metrics are fractions of the text size. With ascender 0.75, descender 0.25, line height 1.25
    // and size 40, the first baseline is at 30, the line's bottom with its gap at 50 and the next
    // baseline at 80.
    const float gap = std::max(0.0f, metrics_.lineHeight - metrics_.ascender - metrics_.descender);
    const float spacing = block_.lineSpacing / 100.0f * baseSize_;
    std::vector<PlacedLine> lines;
    float previousBottom = 0.0f;
    for (const LineRange& range : ranges) {
      // A negative size marks a range with no size of its own, which takes the base size.
      const float size = range.size >= 0.0f ? range.size : baseSize_;
      PlacedLine line{range, 0.0f, metrics_.ascender * size, metrics_.descender * size};
      line.baseline = lines.empty() ? line.ascent : previousBottom + spacing + line.ascent;
      previousBottom = line.baseline + line.descent + gap * size;
      lines.push_back(line);
    }
    return lines;
  }

  // Fills pens_ and lineBegin_ before anything reads them through At or SpanEdges, and adds the
  // line before EmitLinkAreas takes its box. A 200 px line in a 300 px block starts at x 0, 50 or
  // 100.
  void EmitLine(const PlacedLine& line, TextLayout& layout) {
    lineBegin_ = line.range.begin;
    const float width = PenPositions(glyphs_, line.range, pens_);
    const float x = ShareOfRoomBefore(block_.horizontal) * (block_.width - width);
    const float baseline = top_ - line.baseline;
    const Rect box{x, baseline - line.descent, x + width, baseline + line.ascent};
    layout.lines.push_back(
        {static_cast<int>(line.range.begin), static_cast<int>(line.range.end), baseline, box});
    layout.bounds.left = std::min(layout.bounds.left, box.left);
    layout.bounds.right = std::max(layout.bounds.right, box.right);
    for (size_t i = 0; i < pens_.size(); ++i) EmitGlyph(At(i), x + pens_[i], baseline, layout);
    EmitUnderlines(x, baseline, layout);
    EmitLinkAreas(x, layout);
  }

  const ShapedGlyph& At(size_t indexInLine) const { return glyphs_[lineBegin_ + indexInLine]; }

  void EmitGlyph(const ShapedGlyph& shaped, float pen, float baseline, TextLayout& layout) {
    const float size = shaped.style->size;
    // Text of size zero draws nothing, but its glyphs keep their place in the line and their
    // carets.
    if (size <= 0.0f) return;
    TextPiece piece;
    piece.glyph = *shaped.glyph;
    piece.pen = {pen, baseline};
    piece.size = size;
    piece.boldShift = shaped.style->bold ? fonts_.BoldExtraAdvance() * size / 2.0f : 0.0f;
    piece.color = shaped.style->color;
    piece.edge = fonts_.EdgeValue(shaped.style->bold);
    layout.pieces.push_back(piece);
  }

  // Left and right edges of the glyphs first..last of the current line.
  std::pair<float, float> SpanEdges(float x, size_t first, size_t last) const {
    return {x + pens_[first], x + pens_[last] + At(last).advance};
  }

  // A change of colour or size starts a new underline, while a change of weight alone does not.
  // Spans run from pen to pen, so kerning inside them leaves no holes.
  void EmitUnderlines(float x, float baseline, TextLayout& layout) {
    const auto keyOf = [&](size_t i) -> std::optional<std::pair<Rgba, float>> {
      const TextStyle& style = *At(i).style;
      if (!style.underline || style.size <= 0.0f) return std::nullopt;
      return std::pair{style.color, style.size};
    };
    ForEachSpan(pens_.size(), keyOf, [&](size_t first, size_t last) {
      const auto [left, right] = SpanEdges(x, first, last);
      const float size = At(first).style->size;
      const float centre = baseline - metrics_.underlineOffset * size;
      const float half = metrics_.underlineThickness * size / 2.0f;
      TextPiece piece;
      piece.solid = {left, centre - half, right, centre + half};
      piece.color = At(first).style->color;
      piece.edge = fonts_.EdgeValue(false);
      layout.pieces.push_back(piece);
    });
  }

  // Only the link index splits an area, so a link with mixed styles stays in one piece per line,
  // and one that wraps gets an area on each line.
  void EmitLinkAreas(float x, TextLayout& layout) {
    const auto keyOf = [&](size_t i) -> std::optional<int> {
      const int link = At(i).style->link;
      return link >= 0 ? std::optional(link) : std::nullopt;
    };
    ForEachSpan(pens_.size(), keyOf, [&](size_t first, size_t last) {
      const auto [left, right] = SpanEdges(x, first, last);
      const Rect& box = layout.lines.back().box;
      layout.linkAreas.push_back({At(first).style->link, {left, box.bottom, right, box.top}});
    });
  }

  // Each boundary sits on the last line starting at or before it, at the pen of the glyph
  // after it (kerning included), or past the advance of the one before it.
  void EmitCarets(const std::vector<PlacedLine>& lines, TextLayout& layout) const {
    // Walks all glyphs, including those between line ranges. For "ab cd" wrapped at the space,
    // boundaries 0 to 2 stand on the first line, and boundary 3 restarts at the left of the
    // second; five glyphs give six carets.
    size_t line = 0;
    float penEnd = layout.lines.front().box.left;
    for (size_t i = 0; i <= glyphs_.size(); ++i) {
      if (line + 1 < lines.size() && lines[line + 1].range.begin == i) {
        ++line;
        penEnd = layout.lines[line].box.left;
      }
      // The first glyph of a line has no neighbour before it, so its kerning is left out.
      const bool kerned = i > lines[line].range.begin && i < glyphs_.size();
      const float x = penEnd + (kerned ? glyphs_[i].kerning : 0.0f);
      layout.carets.push_back({x, static_cast<int>(line)});
      if (i < glyphs_.size()) penEnd = x + glyphs_[i].advance;
    }
  }

  FontSet& fonts_;
  const TextBlock& block_;
  float baseSize_;
  FontMetrics metrics_;
  std::vector<ShapedGlyph> glyphs_;
  std::vector<float> pens_;  // of the line being emitted
  size_t lineBegin_ = 0;
  float top_ = 0.0f;  // y of the text's top edge in the block
};

// A width or height of zero or less sets no limit in that direction.
bool Fits(const TextLayout& layout, const TextBlock& block) {
  const bool fitsWidth = block.width <= 0.0f ||
                         layout.bounds.right - layout.bounds.left <= block.width + kFitTolerance;
  const bool fitsHeight = block.height <= 0.0f ||
                          layout.bounds.top - layout.bounds.bottom <= block.height + kFitTolerance;
  return fitsWidth && fitsHeight;
}

// Bisects for the largest size that fits; the smallest when even that does not.
TextLayout LayoutAutoSized(FontSet& fonts, std::string_view markup, const TextBlock& block) {
  const SizeRange range = *block.autoSize;
  // Accepts a range given in either order.
  float low = std::clamp(std::min(range.min, range.max), kMinTextSize, kMaxTextSize);
  float high = std::clamp(std::max(range.min, range.max), kMinTextSize, kMaxTextSize);
  TextLayout best = Builder(fonts, block, high).Build(markup);
  if (Fits(best, block)) return best;
  best = Builder(fonts, block, low).Build(markup);
  // Throughout the loop low fits, high does not, and best is the layout at low; if the smallest
  // size fails, the loop never runs. From 10 to 72 the first try is 41, then 56.5 if that fits or
  // 25.5 if not.
  for (int step = 0; step < kAutoSizeSteps && Fits(best, block); ++step) {
    const float middle = (low + high) / 2.0f;
    // The markup is parsed again for each size because relative size tags count from the base
    // size.
    TextLayout attempt = Builder(fonts, block, middle).Build(markup);
    if (Fits(attempt, block)) {
      low = middle;
      best = std::move(attempt);
    } else {
      high = middle;
    }
  }
  return best;
}

}  // namespace

std::vector<TextQuad> InkQuads(FontSet& fonts, std::span<const TextPiece> pieces) {
  std::vector<TextQuad> quads;
  quads.reserve(pieces.size());
  for (const TextPiece& piece : pieces) {
    if (!piece.glyph) {
      quads.push_back({piece.solid, fonts.SolidPatch(), piece.color, piece.edge});
      continue;
    }
    // Ink measures are fractions of the size: at 40 px with the pen at 100, an ink left of 0.05
    // and width of 0.5 span 102 to 122 before any bold shift.
    const GlyphInk& ink = fonts.InkOf(*piece.glyph);
    if (!ink.visible) continue;
    const float left = piece.pen.x + ink.left * piece.size + piece.boldShift;
    const float top = piece.pen.y + ink.top * piece.size;
    const Rect position{left, top - ink.height * piece.size, left + ink.width * piece.size, top};
    const AtlasPatch texture{ink.region.page, fonts.Atlas().Uv(ink.region)};
    quads.push_back({position, texture, piece.color, piece.edge});
  }
  return quads;
}

int TextLayout::LinkAt(Vec2 point) const {
  // Edges count as inside, so a point on the border of two areas goes to the earlier one.
  for (const LinkArea& area : linkAreas) {
    if (area.area.Contains(point)) return area.link;
  }
  return -1;
}

TextLayout LayoutText(FontSet& fonts, std::string_view markup, const TextBlock& block) {
  if (block.autoSize) return LayoutAutoSized(fonts, markup, block);
  const float size = std::clamp(block.style.size, kMinTextSize, kMaxTextSize);
  return Builder(fonts, block, size).Build(markup);
}

}  // namespace bp::text
