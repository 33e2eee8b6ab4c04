/*
 * Carries UI text requests to the text engine and turns its results back into UI types. Layout
 * gives pieces, links, carets and bounds but no glyphs; Ink later makes the glyph quads from those
 * pieces. Both work on one font set, filled on first need through Fonts(), and a text's font
 * number is an index into chains_.
 */
#include "platform/ui/SdfTextLayouter.h"

#include <array>

#include "platform/engine/Log.h"
#include "platform/text/FontDiscovery.h"
#include "platform/text/TextLayout.h"

namespace bp::ui {
namespace {

text::HorizontalAlign ToText(HorizontalAlign align) {
  // Indexed by the UI enum's value, so the entries must stay in that enum's order.
  constexpr std::array kAligns{text::HorizontalAlign::Left, text::HorizontalAlign::Center,
                               text::HorizontalAlign::Right};
  return kAligns[static_cast<std::size_t>(align)];
}

text::VerticalAlign ToText(VerticalAlign align) {
  constexpr std::array kAligns{text::VerticalAlign::Top, text::VerticalAlign::Middle,
                               text::VerticalAlign::Bottom};
  return kAligns[static_cast<std::size_t>(align)];
}

UiRect ToUi(const text::Rect& rect) {
  return {{rect.left, rect.bottom}, {rect.right, rect.top}};
}

Color ToUi(text::Rgba color) {
  return Rgba8(color.r, color.g, color.b, color.a);
}

// Atlas rows are stored top first, so a glyph's bottom edge has the larger v.
GlyphQuad ToUi(const text::TextQuad& quad) {
  const text::UvRect& uv = quad.texture.uv;
  return {ToUi(quad.position),
          {uv.u0, uv.v1, uv.u1, uv.v0},
          static_cast<std::uint32_t>(quad.texture.page),
          ToUi(quad.color),
          quad.edge};
}

TextLayoutResult ToUi(text::TextLayout&& layout) {
  TextLayoutResult result;
  result.pieces = std::move(layout.pieces);
  for (const text::LinkArea& area : layout.linkAreas)
    result.linkAreas.push_back({area.link, ToUi(area.area)});
  result.links = layout.links;
  result.carets.reserve(layout.carets.size());
  for (const text::CaretPosition& caret : layout.carets) {
    // A caret knows only its x and its line, so its foot and height come from the line's box:
    // bottom 40 and top 76 give a height of 36.
    const text::Rect& box = layout.lines[static_cast<std::size_t>(caret.line)].box;
    result.carets.push_back({{caret.x, box.bottom}, box.top - box.bottom});
  }
  result.bounds = ToUi(layout.bounds);
  return result;
}

}  // namespace

SdfTextLayouter::SdfTextLayouter(FontLoader loader) : loader_(std::move(loader)) {}

SdfTextLayouter::FontLoader SdfTextLayouter::SystemFonts() {
  return [](text::FontSet& fonts) { return text::AddSystemFonts(fonts); };
}

text::FontSet& SdfTextLayouter::Fonts() {
  // An empty chains_ means not loaded yet. Even an empty chain from the loader fills entry 0, so
  // the loader is not run again.
  if (chains_.empty()) chains_.push_back(loader_(*fonts_));
  return *fonts_;
}

int SdfTextLayouter::AddFontChain(std::vector<text::FontId> chain) {
  // Loads first so that the loader's chain takes number 0 and the first added one gets 1;
  // otherwise the added chain would become the default and the loader would never run.
  Fonts();
  chains_.push_back(std::move(chain));
  return static_cast<int>(chains_.size()) - 1;
}

// The returned reference points into chains_, so adding a chain may invalidate it.
const std::vector<text::FontId>& SdfTextLayouter::ChainFor(int font) {
  Fonts();
  if (font >= 0 && font < static_cast<int>(chains_.size()))
    return chains_[static_cast<std::size_t>(font)];
  if (!warnedUnknownFont_)
    Log::Warning("[UI] font {} is no font chain (there are {}); texts use font 0", font,
                 chains_.size());
  warnedUnknownFont_ = true;
  return chains_.front();
}

TextLayoutResult SdfTextLayouter::Layout(const TextLayoutRequest& request) {
  text::TextBlock block;
  block.width = request.blockSize.x;
  block.height = request.blockSize.y;
  block.style.size = request.fontSize;
  block.horizontal = ToText(request.horizontal);
  block.vertical = ToText(request.vertical);
  block.wrap = request.wrap;
  block.lineSpacing = request.lineSpacing;
  // This call also loads the fonts, which LayoutText below needs in *fonts_.
  block.fonts = ChainFor(request.font);
  // Typed text never becomes markup: escaped, its plain text is exactly what was typed.
  const std::string escaped = request.richText ? std::string() : text::EscapeRichText(request.text);
  // A view only, so `escaped` has to stay alive until LayoutText returns.
  const std::string_view markup = request.richText ? request.text : std::string_view(escaped);
  return ToUi(text::LayoutText(*fonts_, markup, block));
}

void SdfTextLayouter::Ink(TextLayoutResult& layout) {
  if (layout.pieces.empty()) return;
  const std::vector<text::TextQuad> quads = text::InkQuads(Fonts(), layout.pieces);
  layout.glyphs.reserve(layout.glyphs.size() + quads.size());
  for (const text::TextQuad& quad : quads) layout.glyphs.push_back(ToUi(quad));
  // Spent pieces are dropped, so inking a kept layout again returns at once and does not add its
  // glyphs twice.
  layout.pieces.clear();
}

}  // namespace bp::ui
