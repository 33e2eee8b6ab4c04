/*
 * Lays a string out, keeps the result in layout_ and emits its quads. CurrentLayout, LinkAt and
 * Emit go through LayoutFor, which lays out again only when the string, settings, rect size or
 * reader's scale differ from the last time; the emitting helpers then read layout_ directly.
 * Layout coordinates start at the block's lower left corner, and BlockQuad shifts them into the
 * element's frame before mapping them to the screen.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiService.h"

namespace bp::ui {
namespace {

// Leaves the string out, as LayoutFor compares it against laidOutText_. A new request field that
// affects layout must be added here, or changing it would keep the stale layout.
bool SameSettings(const TextLayoutRequest& a, const TextLayoutRequest& b) {
  return a.fontSize == b.fontSize && a.blockSize == b.blockSize && a.horizontal == b.horizontal &&
         a.vertical == b.vertical && a.wrap == b.wrap && a.richText == b.richText &&
         a.lineSpacing == b.lineSpacing && a.font == b.font;
}

bool Holds(Vec2 block, const TextLayoutResult& layout) {
  // A block 100 wide still holds text 100.5 wide. A block with no width or no height sets no limit
  // at all.
  constexpr float kSlack = 0.5f;
  const Vec2 size = layout.bounds.Size();
  return block.x <= 0.0f || block.y <= 0.0f ||
         (size.x <= block.x + kSlack && size.y <= block.y + kSlack);
}

// The lines its characters stand on: the caret before each (the last caret, after the
// text, may stand alone on a line of its own).
std::size_t LineCount(const TextLayoutResult& layout) {
  std::set<int> lines;
  // Adding 1 to i rather than taking 1 from the size keeps an empty caret list from wrapping round
  // the unsigned count.
  for (std::size_t i = 0; i + 1 < layout.carets.size(); ++i) {
    lines.insert(static_cast<int>(layout.carets[i].bottom.y));
  }
  return lines.size();
}

// The reader's scale first, then halfway, then the size as built: the largest that fits
// without breaking a word that fitted on its line (a grown text may take a new line only
// where it has a space to break at).
TextLayoutResult ScaledLayout(TextLayouter& layouter, TextLayoutRequest request, float scale) {
  const float base = request.fontSize;
  TextLayoutResult built = layouter.Layout(request);
  const auto spaces =
      static_cast<std::size_t>(std::count(request.text.begin(), request.text.end(), ' '));
  // A scale of 1.5 tries 1.5 and then 1.25. A scale of 1 or less stops at once, so the reader's
  // setting never shrinks a text.
  for (const float step : {scale, (1.0f + scale) / 2.0f}) {
    if (step <= 1.0f) break;
    request.fontSize = base * step;
    TextLayoutResult layout = layouter.Layout(request);
    // Two lines as built and three spaces allow up to five lines; more than that means a word was
    // broken.
    if (Holds(request.blockSize, layout) && LineCount(layout) <= LineCount(built) + spaces)
      return layout;
  }
  return built;
}

UiRect Offset(UiRect rect, Vec2 by) {
  return {rect.min + by, rect.max + by};
}

}  // namespace

void Text::SetFontSize(float size) {
  // Infinity is ignored as well as NaN.
  if (IsFinite(size)) fontSize_ = std::max(size, 0.0f);
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void Text::SetLineSpacing(float spacing) {
  if (IsFinite(spacing)) lineSpacing_ = spacing;
}

const TextLayoutResult& Text::LayoutFor(Vec2 blockSize) {
  TextLayoutRequest request{text_, fontSize_, blockSize,    horizontal_, vertical_,
                            wrap_, richText_, lineSpacing_, font_};
  const float scale = Ui().TextScale();
  if (hasLayout_ && laidOutText_ == text_ && laidOutScale_ == scale &&
      SameSettings(request, laidOutRequest_))
    return layout_;
  TextLayouter* layouter = Ui().GetTextLayouter();
  if (!layouter) {
    if (!warnedNoLayouter_)
      Log::Warning("[UI] {}: no text layouter; text not shown", Owner().Name());
    warnedNoLayouter_ = true;
    layout_ = {};
    return layout_;
  }
  layout_ = ScaledLayout(*layouter, request, scale);
  laidOutScale_ = scale;
  laidOutText_ = text_;
  laidOutRequest_ = request;
  // The string is kept in laidOutText_, so the stored request does not hold on to it.
  laidOutRequest_.text = {};
  hasLayout_ = true;
  return layout_;
}

const TextLayoutResult& Text::CurrentLayout() {
  // Resolves the frame now, so the layout fits the present rect even between drawing passes.
  return LayoutFor(FrameOf(Owner().GetTransform()).rect.Size());
}

int Text::LinkAt(Vec2 screenPoint, std::string* id) {
  const UiFrame frame = FrameOf(Owner().GetTransform());
  const TextLayoutResult& layout = LayoutFor(frame.rect.Size());
  Vec2 local;
  if (!frame.ScreenToLocal(screenPoint, local)) return -1;
  // Moves from the pivot's origin to the block's corner: with rect.min (-50, -20), local (-40,
  // -10) becomes (10, 10).
  const Vec2 inBlock = local - frame.rect.min;
  for (const TextLinkArea& area : layout.linkAreas) {
    if (!area.area.Contains(inBlock)) continue;
    // An index outside the link list gives -1 and leaves `id` alone; the search still ends at this
    // first area hit.
    const bool known = area.link >= 0 && area.link < static_cast<int>(layout.links.size());
    if (id && known) *id = layout.links[area.link];
    return known ? area.link : -1;
  }
  return -1;
}

UiQuad Text::BlockQuad(const UiDrawContext& context, UiRect area) const {
  const UiRect local = Offset(area, context.frame.rect.min);
  UiQuad quad;
  // Each corner is mapped by itself, so a rotated element keeps its quads rotated.
  quad.corners = context.frame.ScreenCornersOf(local);
  quad.localSize = local.Size();
  quad.clip = context.clip;
  return quad;
}

void Text::EmitArea(const UiDrawContext& context, UiRect area, Color color,
                    UiDrawList& list) const {
  UiQuad quad = BlockQuad(context, area);
  quad.color = color;
  quad.color.a *= context.alpha;
  list.quads.push_back(quad);
}

void Text::EmitSelection(const UiDrawContext& context, const TextCursor& cursor, UiDrawList& list) {
  const auto& stops = layout_.carets;
  if (stops.empty()) return;
  const int last = static_cast<int>(stops.size()) - 1;
  // The ends may come in either order and may lie past a text that has since become shorter.
  const int from = std::clamp(std::min(cursor.caret, cursor.anchor), 0, last);
  const int to = std::clamp(std::max(cursor.caret, cursor.anchor), 0, last);
  // One highlight per line: a run ends where the stops drop to the next line.
  auto highlight = [&](int a, int b) {
    if (b <= a) return;
    const CaretStop& start = stops[a];
    const UiRect area{start.bottom, {stops[b].bottom.x, start.bottom.y + start.height}};
    EmitArea(context, area, cursor.selectionColor, list);
  };
  int runStart = from;
  for (int i = from + 1; i <= to; ++i) {
    // With stops 0 to 3 on one line and 4 to 6 on the next, selecting 1 to 5 highlights 1 to 3
    // when i reaches 4, and 4 to 5 after the loop.
    if (stops[i].bottom.y == stops[runStart].bottom.y) continue;
    highlight(runStart, i - 1);
    runStart = i;
  }
  // The last run meets no line change inside the loop, so it is closed here.
  highlight(runStart, to);
}

void Text::EmitCaret(const UiDrawContext& context, const TextCursor& cursor, UiDrawList& list) {
  // Without any stops the caret stands at the block's lower left corner, one font size high.
  CaretStop stop{{0.0f, 0.0f}, fontSize_};
  if (!layout_.carets.empty()) {
    const int last = static_cast<int>(layout_.carets.size()) - 1;
    stop = layout_.carets[std::clamp(cursor.caret, 0, last)];
  }
  const float half = cursor.caretWidth * 0.5f;
  EmitArea(
      context,
      {{stop.bottom.x - half, stop.bottom.y}, {stop.bottom.x + half, stop.bottom.y + stop.height}},
      cursor.caretColor, list);
}

void Text::Emit(const UiDrawContext& context, UiDrawList& list) {
  // Has to come first, because everything below reads layout_. Selection, rim, glyphs and caret
  // are then pushed in that order, each over the one before.
  LayoutFor(context.frame.rect.Size());
  if (cursor_ && cursor_->caret != cursor_->anchor) EmitSelection(context, *cursor_, list);
  const Color tint = FinalColor(context);
  if (tint.a > 0.0f) {
    // Glyphs are made only when they will be seen; a text laid out just for measuring or link
    // tests is not inked.
    if (TextLayouter* layouter = Ui().GetTextLayouter()) layouter->Ink(layout_);
    if (outlineDepth_ > 0.0f && outlineColor_.a > 0.0f) EmitOutline(context, tint.a, list);
    EmitGlyphs(context, tint, list);
  }
  if (cursor_ && cursor_->caretVisible) EmitCaret(context, *cursor_, list);
}

void Text::SetOutline(Color color, float depth) {
  outlineColor_ = color;
  // std::clamp would let NaN through, so it is turned into no outline first.
  outlineDepth_ = std::isnan(depth) ? 0.0f : std::clamp(depth, 0.0f, 0.5f);
}

UiQuad Text::GlyphQuadOf(const UiDrawContext& context, const GlyphQuad& glyph) const {
  UiQuad quad = BlockQuad(context, glyph.position);
  quad.uv = glyph.uv;
  quad.texture = {UiTextureKind::GlyphAtlas, glyph.atlasPage};
  quad.edge = glyph.edge;
  return quad;
}

void Text::EmitGlyphs(const UiDrawContext& context, Color tint, UiDrawList& list) const {
  for (const GlyphQuad& glyph : layout_.glyphs) {
    UiQuad quad = GlyphQuadOf(context, glyph);
    quad.color = glyph.color * tint;
    list.quads.push_back(quad);
  }
}

// The same glyphs cut lower in their distance field come out fatter: the rim.
void Text::EmitOutline(const UiDrawContext& context, float alpha, UiDrawList& list) const {
  // A glyph edge of 0.5 with depth 0.2 is cut at 0.3; with depth 0.5 it is held at 0.02.
  for (const GlyphQuad& glyph : layout_.glyphs) {
    UiQuad quad = GlyphQuadOf(context, glyph);
    quad.color = outlineColor_;
    // The rim takes the glyph's alpha but not its colour, so it fades along with a see-through
    // glyph.
    quad.color.a *= alpha * glyph.color.a;
    // Never at zero, where the whole quad would fill.
    quad.edge = std::max(glyph.edge - outlineDepth_, 0.02f);
    list.quads.push_back(quad);
  }
}

}  // namespace bp::ui
