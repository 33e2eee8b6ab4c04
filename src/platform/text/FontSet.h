#pragma once
// The fonts a text can draw with, and the glyphs rendered from them so far.
//
// A glyph's metrics come from its font alone; its ink is rendered once, when it is first
// drawn, at `renderSize` px as a signed-distance field into a shared atlas, so a text that
// is only measured (a headless run) never rasterises. A renderer scales fields to any size
// from 0 to a few hundred px and they stay sharp.
// Each character takes the first font of a fallback chain that has it; a character that
// no font has becomes a visible placeholder box. Metrics are in em (1 = the font size).
// Not thread-safe: one set belongs to the main thread, which lays out and uploads.

#include "platform/text/GlyphAtlas.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace bp::text {

// One face of a font file (collections such as .ttc hold several).
struct FontSource {
  std::filesystem::path file;
  int faceIndex = 0;
  bool operator==(const FontSource&) const = default;
};

using FontId = int;
inline constexpr FontId kPlaceholderFont = -1;

struct FontMetrics {
  float ascender = 0.8f;             // em above the baseline
  float descender = 0.2f;            // em below the baseline
  float lineHeight = 1.0f;           // em from one baseline to the next
  float underlineOffset = 0.1f;      // em from the baseline down to the line's centre
  float underlineThickness = 0.05f;  // em
};

// What layout needs of a glyph.
struct Glyph {
  FontId font = kPlaceholderFont;
  std::uint32_t index = 0;  // in its font
  float advance = 0.0f;     // em
};

// What drawing needs of a glyph: its distance field.
struct GlyphInk {
  // The field's box around the pen on the baseline, in em, y up.
  float left = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  bool visible = false;  // false for spaces: nothing to draw
  AtlasRegion region;
};

struct FontSetOptions {
  int renderSize = 48;  // px at which distance fields are rendered
  int sdfSpread = 8;    // px of distance either side of an outline the field records
  int atlasPageSize = 1024;
  int atlasMaxPages = 8;
  int renderHelpers = -1;  // threads helping render fields; -1 picks for the machine
};

class FontSet {
 public:
  explicit FontSet(const FontSetOptions& options = {});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Opens a face; adding the same source twice gives the same id. Empty, with the reason
  // logged, when the file is missing or is no font.
  std::optional<FontId> AddFont(const FontSource& source);
  int FontCount() const;
  const FontSource& Source(FontId font) const;
  const FontMetrics& Metrics(FontId font) const;

  // The first font of `chain` (every font in the order added, when empty) that has the
  // character, or none.
  std::optional<FontId> FontFor(char32_t character, std::span<const FontId> chain = {}) const;
  // The glyph's metrics (the placeholder's when no font has it); nothing is rendered.
  const Glyph& GlyphFor(char32_t character, std::span<const FontId> chain = {});
  // Its distance field, rendered into the atlas the first time it is asked for. A glyph of
  // a font this set does not have has no ink.
  const GlyphInk& InkOf(const Glyph& glyph);
  // Advance change, em, for `right` following `left` (zero across different fonts).
  float Kerning(const Glyph& left, const Glyph& right) const;

  const GlyphAtlas& Atlas() const;
  // A patch of atlas texels that are all "inside": draws solid quads such as underlines.
  AtlasPatch SolidPatch() const;
  // The distance value, 0 to 1, where a renderer puts the glyph's edge; bold moves it out.
  float EdgeValue(bool bold) const;
  // How much wider bold makes a glyph's advance, em.
  float BoldExtraAdvance() const;
  const FontSetOptions& Options() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bp::text
