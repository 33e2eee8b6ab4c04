#pragma once
// The game's TextLayouter: the text engine's layout and signed-distance glyphs over one
// font set, which the renderer reads the glyph atlas from. Fonts load on the first
// layout, so a run that shows no text never searches for them.
//
// Font numbers (Text::SetFont) name fallback chains: 0 is the loader's chain (the
// system fonts: Latin, Cyrillic, Japanese, then Chinese and Korean); AddFontChain adds
// more, such as a Japanese-first chain for a Japanese player. An unknown number uses 0.

#include <functional>
#include <memory>
#include <vector>

#include "platform/text/FontSet.h"
#include "platform/ui/TextLayouter.h"

namespace bp::ui {

class SdfTextLayouter final : public TextLayouter {
 public:
  // Adds fonts to the set and returns the default fallback chain.
  using FontLoader = std::function<std::vector<text::FontId>(text::FontSet&)>;

  explicit SdfTextLayouter(FontLoader loader = SystemFonts());
  static FontLoader SystemFonts();

  // Loads the fonts now if they are not yet. Every text lays out in this one set.
  text::FontSet& Fonts();
  // The number of a new chain for Text::SetFont.
  int AddFontChain(std::vector<text::FontId> chain);

  TextLayoutResult Layout(const TextLayoutRequest& request) override;
  void Ink(TextLayoutResult& layout) override;
  const text::GlyphAtlas* Atlas() const override { return &fonts_->Atlas(); }

 private:
  const std::vector<text::FontId>& ChainFor(int font);

  std::unique_ptr<text::FontSet> fonts_ = std::make_unique<text::FontSet>();
  FontLoader loader_;
  std::vector<std::vector<text::FontId>> chains_;
  bool warnedUnknownFont_ = false;
};

}  // namespace bp::ui
