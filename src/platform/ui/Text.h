#pragma once
// Text: a string drawn in its rect by the UI service's TextLayouter. The layout is kept
// until something it depends on changes (string, size, rect, alignment), so a still text
// costs nothing per frame. Texts do not take touches unless asked.
//
// The Text's colour, tint and group alpha multiply every glyph, colour tags included:
// keep the colour white for texts that colour their words with tags.

#include <optional>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayouter.h"

namespace bp::ui {

// A caret and selection for an input field to show over its text; indices are code points.
struct TextCursor {
  int caret = 0;
  int anchor = 0;  // the selection's other end; equal to `caret` for none
  bool caretVisible = true;
  float caretWidth = 4.0f;  // canvas units
  Color caretColor{0.1f, 0.1f, 0.1f, 1.0f};
  Color selectionColor{0.4f, 0.6f, 1.0f, 0.5f};
};

class Text final : public Graphic {
 public:
  Text() : Graphic(false) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);  // at least 0; NaN keeps the old size
  HorizontalAlign Horizontal() const { return horizontal_; }
  VerticalAlign Vertical() const { return vertical_; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  void SetWrap(bool wrap) { wrap_ = wrap; }
  bool RichText() const { return richText_; }
  void SetRichText(bool rich) { richText_ = rich; }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  void SetFont(int font) { font_ = font; }
  // A rim of `color` round every glyph, drawn under it, so the text reads over any scene.
  // `depth` is how far out the rim reaches, in distance-field values (0 to 0.5; 0 for none).
  void SetOutline(Color color, float depth);

  void SetCursor(std::optional<TextCursor> cursor) { cursor_ = cursor; }

  // The layout for the text's current rect; empty without a layouter.
  const TextLayoutResult& CurrentLayout();
  // The index of the link under a screen point, or -1; its id goes to `id` when given.
  int LinkAt(Vec2 screenPoint, std::string* id = nullptr);

  void Emit(const UiDrawContext& context, UiDrawList& list) override;

 private:
  const TextLayoutResult& LayoutFor(Vec2 blockSize);
  void EmitSelection(const UiDrawContext& context, const TextCursor& cursor, UiDrawList& list);
  void EmitCaret(const UiDrawContext& context, const TextCursor& cursor, UiDrawList& list);
  UiQuad GlyphQuadOf(const UiDrawContext& context, const GlyphQuad& glyph) const;
  void EmitGlyphs(const UiDrawContext& context, Color tint, UiDrawList& list) const;
  void EmitOutline(const UiDrawContext& context, float alpha, UiDrawList& list) const;
  // A flat quad over `area` of the block.
  void EmitArea(const UiDrawContext& context, UiRect area, Color color, UiDrawList& list) const;
  UiQuad BlockQuad(const UiDrawContext& context, UiRect area) const;

  std::string text_;
  float fontSize_ = 36.0f;
  HorizontalAlign horizontal_ = HorizontalAlign::Left;
  VerticalAlign vertical_ = VerticalAlign::Top;
  bool wrap_ = true;
  bool richText_ = true;
  float lineSpacing_ = 0.0f;
  int font_ = 0;
  Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineDepth_ = 0.0f;
  std::optional<TextCursor> cursor_;

  // The last layout and what it was made from.
  TextLayoutResult layout_;
  std::string laidOutText_;
  TextLayoutRequest laidOutRequest_;
  float laidOutScale_ = 1.0f;
  bool hasLayout_ = false;
  bool warnedNoLayouter_ = false;
};

}  // namespace bp::ui
