/*
 * Wraps one FreeType face and answers in em, so callers need no knowledge of font units. Opening
 * checks that the face is scalable and fixes its pixel size, which only rendering depends on;
 * metrics and the GPOS table are then read once. Advances and kerning come from unscaled font
 * units, and kerning pairs are cached. Every render goes through the face's single glyph slot, so
 * the pixels are copied out before returning.
 */
#include "platform/text/FreeTypeFace.h"

#include <freetype/ftmodapi.h>
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <fmt/format.h>

#include <cstring>

namespace bp::text {
namespace {

GposKerning ReadGpos(FT_Face face) {
  const FT_ULong tag = FT_MAKE_TAG('G', 'P', 'O', 'S');
  FT_ULong length = 0;
  // The first call passes no buffer and only asks for the table's length; the second fills a
  // buffer of that size.
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
  std::vector<std::uint8_t> table(length);
  if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
  return GposKerning(std::move(table));
}

}  // namespace

FreeTypeLibrary OpenFreeType(int spread) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  FreeTypeLibrary owned(library);
  FT_Property_Set(library, "sdf", "spread", &spread);
  return owned;
}

std::unique_ptr<FreeTypeFace> FreeTypeFace::Open(FT_Library library, const FontSource& source,
                                                 int renderSize, std::string& error) {
  FT_Face face = nullptr;
  const FT_Error status = FT_New_Face(library, source.file.c_str(), source.faceIndex, &face);
  if (status != 0) {
    // FreeType returns null here when it was built without error strings, hence the fallback text.
    error = fmt::format("cannot open font {} (face {}): {}", source.file.string(), source.faceIndex,
                        FT_Error_String(status) ? FT_Error_String(status) : "not a font file");
    return nullptr;
  }
  // Ownership is taken before the checks below, so a rejected face is closed on return.
  std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter> owned(face);
  if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(renderSize))) {
    error = fmt::format("font {} has no scalable outlines", source.file.string());
    return nullptr;
  }
  return std::make_unique<FreeTypeFace>(std::move(owned));
}

// Both readers use face_, so it must stay declared before metrics_ and gpos_ in the class.
FreeTypeFace::FreeTypeFace(std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter> face)
    : face_(std::move(face)), metrics_(ReadMetrics()), gpos_(ReadGpos(face_.get())) {}

float FreeTypeFace::ToEm(long fontUnits) const {
  // In a face with 1000 units per em, 500 units become 0.5 em.
  return static_cast<float>(fontUnits) / static_cast<float>(face_->units_per_EM);
}

FontMetrics FreeTypeFace::ReadMetrics() const {
  FontMetrics metrics;
  metrics.ascender = ToEm(face_->ascender);
  // FreeType measures upwards, so depths below the baseline are negative there; the sign is
  // flipped here and for the underline.
  metrics.descender = -ToEm(face_->descender);
  metrics.lineHeight = ToEm(face_->height);
  metrics.underlineOffset = -ToEm(face_->underline_position);
  metrics.underlineThickness = ToEm(face_->underline_thickness);
  return metrics;
}

std::uint32_t FreeTypeFace::GlyphIndex(char32_t character) const {
  return FT_Get_Char_Index(face_.get(), character);
}

float FreeTypeFace::AdvanceEm(std::uint32_t glyph) const {
  FT_Fixed advance = 0;
  // NO_SCALE yields font units, which makes the advance independent of the render size and of
  // hinting.
  if (FT_Get_Advance(face_.get(), glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0.0f;
  return ToEm(advance);
}

float FreeTypeFace::KerningEm(std::uint32_t left, std::uint32_t right) const {
  const std::uint64_t key = static_cast<std::uint64_t>(left) << 32 | right;
  if (const auto found = kerningCache_.find(key); found != kerningCache_.end()) {
    return found->second;
  }
  const float kerning = ReadKerningEm(left, right);
  // Zero results are cached as well, so pairs without kerning also skip the lookup next time.
  kerningCache_.emplace(key, kerning);
  return kerning;
}

float FreeTypeFace::ReadKerningEm(std::uint32_t left, std::uint32_t right) const {
  // GPOS addresses glyphs with 16 bits, so larger indices would be cut by the casts. When the
  // table is usable its answer is final, even if zero; the older kerning data serves only the
  // other cases.
  if (!gpos_.Empty() && left <= 0xFFFF && right <= 0xFFFF) {
    return ToEm(
        gpos_.Adjustment(static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right)));
  }
  FT_Vector kerning{0, 0};
  if (!FT_HAS_KERNING(face_.get()) ||
      FT_Get_Kerning(face_.get(), left, right, FT_KERNING_UNSCALED, &kerning) != 0) {
    return 0.0f;
  }
  return ToEm(kerning.x);
}

std::optional<SdfBitmap> FreeTypeFace::RenderSdf(std::uint32_t glyph) const {
  FT_GlyphSlot slot = face_->glyph;
  // The order matters: loading fills the slot, the format and point count are then checked, and
  // rendering replaces the outline with a bitmap.
  if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0 ||
      FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
    return std::nullopt;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  SdfBitmap out;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  // Rows are repacked without padding, as FreeType's own pitch may differ from the width.
  out.pitch = out.width;
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int row = 0; row < out.height; ++row) {
    std::memcpy(&out.pixels[static_cast<size_t>(row * out.width)],
                bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                static_cast<size_t>(out.width));
  }
  return out;
}

}  // namespace bp::text
