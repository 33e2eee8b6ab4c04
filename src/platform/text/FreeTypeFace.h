#pragma once
// Internal to the text module: the only header that includes FreeType. One open face,
// its metrics, kerning and distance-field rendering.

#include "platform/text/FontSet.h"
#include "platform/text/GposKerning.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace bp::text {

struct FreeTypeLibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeLibraryDeleter>;

struct FreeTypeFaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// A new FreeType instance whose distance fields reach `spread` px; empty on failure.
FreeTypeLibrary OpenFreeType(int spread);

struct SdfBitmap {
  int left = 0;  // px from the pen to the bitmap's left edge
  int top = 0;   // px from the baseline up to its top edge
  int width = 0;
  int height = 0;
  int pitch = 0;
  std::vector<std::uint8_t> pixels;
};

class FreeTypeFace {
 public:
  // Empty, with `error` set, when the face cannot be opened.
  static std::unique_ptr<FreeTypeFace> Open(FT_Library library, const FontSource& source,
                                            int renderSize, std::string& error);
  explicit FreeTypeFace(std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter> face);

  std::uint32_t GlyphIndex(char32_t character) const;  // 0 when the face lacks it
  const FontMetrics& Metrics() const { return metrics_; }
  float AdvanceEm(std::uint32_t glyph) const;
  float KerningEm(std::uint32_t left, std::uint32_t right) const;
  // Empty for glyphs without an outline (spaces) and on a rendering failure.
  std::optional<SdfBitmap> RenderSdf(std::uint32_t glyph) const;

 private:
  FontMetrics ReadMetrics() const;
  float ToEm(long fontUnits) const;
  float ReadKerningEm(std::uint32_t left, std::uint32_t right) const;

  std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter> face_;
  FontMetrics metrics_;
  GposKerning gpos_;
  // Layout asks for the same pairs every frame; GPOS lookups walk many subtables.
  mutable std::unordered_map<std::uint64_t, float> kerningCache_;
};

}  // namespace bp::text
