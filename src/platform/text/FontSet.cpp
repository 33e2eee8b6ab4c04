/*
 * Handles each glyph in two stages. GlyphFor picks a font, caches the metrics and queues the
 * glyph; the first InkOf that misses its own cache renders the whole queue and packs the results
 * into the atlas. Both caches use the same key of font id and glyph index, and a font id is the
 * position of its face in two parallel vectors. The constructor places the placeholder box and the
 * solid patch before any font glyph.
 */
#include "platform/text/FontSet.h"

#include "platform/engine/Log.h"
#include "platform/text/FreeTypeFace.h"
#include "platform/text/PlaceholderGlyph.h"
#include "platform/text/SdfRenderPool.h"

#include <array>
#include <cassert>
#include <unordered_map>

namespace bp::text {
namespace {

// How far bold pushes each outline out, em.
constexpr float kBoldOffset = 0.025f;
constexpr int kSolidPatchSize = 4;

// The font id fills the upper 32 bits and the glyph index the lower: font 2, index 5 gives
// 0x200000005. The cast comes first because shifting a 32-bit int by 32 is undefined.
std::uint64_t GlyphKey(FontId font, std::uint32_t index) {
  return static_cast<std::uint64_t>(font) << 32 | index;
}

}  // namespace

struct FontSet::Impl {
  explicit Impl(const FontSetOptions& settings)
      : options(settings),
        library(OpenFreeType(settings.sdfSpread)),
        atlas(settings.atlasPageSize, settings.atlasMaxPages),
        pool(settings.renderHelpers < 0 ? DefaultSdfHelpers() : settings.renderHelpers,
             settings.renderSize, settings.sdfSpread) {}

  std::optional<AtlasRegion> AddToAtlas(const SdfBitmap& bitmap) {
    auto region = atlas.Add(bitmap.width, bitmap.height, bitmap.pixels, bitmap.pitch);
    // Only the first failure is logged; later ones just return empty, so a full atlas does not
    // flood the log.
    if (!region && !atlasFullReported) {
      Log::Error("text: the glyph atlas is full ({} pages of {} px); glyphs not drawn",
                 options.atlasMaxPages, options.atlasPageSize);
      atlasFullReported = true;
    }
    return region;
  }

  // Positions the field's box from its bitmap and packs it into the atlas.
  GlyphInk Place(const SdfBitmap& bitmap) {
    // Dividing by the render size turns pixels into em: a bitmap 24 px wide rendered at 48 px is
    // 0.5 em wide.
    const auto size = static_cast<float>(options.renderSize);
    GlyphInk ink;
    ink.left = static_cast<float>(bitmap.left) / size;
    ink.top = static_cast<float>(bitmap.top) / size;
    ink.width = static_cast<float>(bitmap.width) / size;
    ink.height = static_cast<float>(bitmap.height) / size;
    // When the atlas has no room, the ink keeps its box but stays invisible.
    if (auto region = AddToAtlas(bitmap)) {
      ink.region = *region;
      ink.visible = true;
    }
    return ink;
  }

  Glyph Measure(FontId font, std::uint32_t index) const {
    return {font, index, faces[static_cast<size_t>(font)]->AdvanceEm(index)};
  }

  // Indexes the faces unchecked, so the caller must first rule out the placeholder and unknown
  // fonts, as InkOf does.
  GlyphInk Render(const Glyph& glyph) {
    const auto bitmap = faces[static_cast<size_t>(glyph.font)]->RenderSdf(glyph.index);
    return bitmap ? Place(*bitmap) : GlyphInk{};
  }

  // Every glyph measured but not yet drawn, rendered together (a screen's first frame
  // asks for dozens) and placed in the order measured.
  void InkBacklog() {
    std::vector<Glyph> fresh;
    for (; inkedUpTo < measured.size(); ++inkedUpTo) {
      const Glyph& next = measured[inkedUpTo];
      // InkOf may already have rendered a glyph that came from another set before this set
      // measured it.
      if (!inks.contains(GlyphKey(next.font, next.index))) fresh.push_back(next);
    }
    const auto fields = pool.Render(fresh, sources, faces);
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      // An empty result is stored too, so a space or a failed glyph is not rendered again on every
      // draw.
      inks.emplace(GlyphKey(fresh[i].font, fresh[i].index),
                   fields[i] ? Place(*fields[i]) : GlyphInk{});
    }
  }

  void MakeFixedGlyphs() {
    placeholder.advance = kPlaceholderAdvance;
    placeholderInk = Place(RenderPlaceholderBox(options.renderSize, options.sdfSpread));
    std::array<std::uint8_t, kSolidPatchSize * kSolidPatchSize> inside{};
    inside.fill(255);
    // Throws if the atlas cannot take the patch, so a page must have room for it beside the
    // placeholder.
    solid = atlas.Add(kSolidPatchSize, kSolidPatchSize, inside, kSolidPatchSize).value();
  }

  FontSetOptions options;
  FreeTypeLibrary library;
  // Faces after the library: they must close before it does.
  std::vector<FontSource> sources;
  // Indexed by FontId, in step with the sources.
  std::vector<std::unique_ptr<FreeTypeFace>> faces;
  GlyphAtlas atlas;
  // GlyphFor and InkOf return references into these two maps. They survive a rehash, and nothing
  // here erases an entry.
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::unordered_map<std::uint64_t, GlyphInk> inks;
  // Fields go into the atlas in the order their glyphs were first measured, however late
  // they are drawn: the atlas, and so every picture, is the one that rendering each glyph
  // at its first layout made.
  std::vector<Glyph> measured;
  // Index of the first measured glyph that InkBacklog has not yet handled.
  std::size_t inkedUpTo = 0;
  Glyph placeholder;
  GlyphInk placeholderInk;
  GlyphInk noInk;
  AtlasRegion solid;
  bool atlasFullReported = false;
  SdfRenderPool pool;
};

FontSet::FontSet(const FontSetOptions& options) : impl_(std::make_unique<Impl>(options)) {
  assert(options.renderSize > 0 && options.sdfSpread > 0 && "bad distance-field settings");
  // The set stays usable without the library: AddFont returns empty and every character becomes
  // the placeholder.
  if (!impl_->library) Log::Error("text: FreeType failed to start; no font can be loaded");
  impl_->MakeFixedGlyphs();
}

FontSet::~FontSet() = default;

std::optional<FontId> FontSet::AddFont(const FontSource& source) {
  for (size_t i = 0; i < impl_->sources.size(); ++i) {
    if (impl_->sources[i] == source) return static_cast<FontId>(i);
  }
  if (!impl_->library) return std::nullopt;
  std::string error;
  auto face = FreeTypeFace::Open(impl_->library.get(), source, impl_->options.renderSize, error);
  if (!face) {
    Log::Error("text: {}", error);
    return std::nullopt;
  }
  // Both vectors grow only once the face has opened, which keeps one id valid for both.
  impl_->sources.push_back(source);
  impl_->faces.push_back(std::move(face));
  return static_cast<FontId>(impl_->faces.size() - 1);
}

int FontSet::FontCount() const {
  return static_cast<int>(impl_->faces.size());
}

const FontSource& FontSet::Source(FontId font) const {
  assert(font >= 0 && font < FontCount() && "unknown font id");
  return impl_->sources[static_cast<size_t>(font)];
}

const FontMetrics& FontSet::Metrics(FontId font) const {
  assert(font >= 0 && font < FontCount() && "unknown font id");
  return impl_->faces[static_cast<size_t>(font)]->Metrics();
}

std::optional<FontId> FontSet::FontFor(char32_t character, std::span<const FontId> chain) const {
  // Glyph index 0 means the face lacks the character. Ids out of range count as lacking it too, so
  // a chain may contain them.
  const auto has = [&](FontId font) {
    return font >= 0 && font < FontCount() &&
           impl_->faces[static_cast<size_t>(font)]->GlyphIndex(character) != 0;
  };
  if (chain.empty()) {
    for (FontId font = 0; font < FontCount(); ++font) {
      if (has(font)) return font;
    }
    return std::nullopt;
  }
  for (const FontId font : chain) {
    if (has(font)) return font;
  }
  return std::nullopt;
}

const Glyph& FontSet::GlyphFor(char32_t character, std::span<const FontId> chain) {
  // The font is chosen afresh on each call, so one added later can replace a placeholder.
  const auto font = FontFor(character, chain);
  if (!font) return impl_->placeholder;
  const std::uint32_t index = impl_->faces[static_cast<size_t>(*font)]->GlyphIndex(character);
  // Keyed by glyph, not character: characters that a font maps to the same glyph share one entry.
  const std::uint64_t key = GlyphKey(*font, index);
  if (const auto found = impl_->glyphs.find(key); found != impl_->glyphs.end()) {
    return found->second;
  }
  const Glyph& glyph = impl_->glyphs.emplace(key, impl_->Measure(*font, index)).first->second;
  // Reached once per key, so the queue holds no duplicates.
  impl_->measured.push_back(glyph);
  return glyph;
}

const GlyphInk& FontSet::InkOf(const Glyph& glyph) {
  if (glyph.font == kPlaceholderFont) return impl_->placeholderInk;
  if (glyph.font < 0 || glyph.font >= FontCount()) return impl_->noInk;
  const std::uint64_t key = GlyphKey(glyph.font, glyph.index);
  if (const auto found = impl_->inks.find(key); found != impl_->inks.end()) return found->second;
  // One miss renders everything measured so far, so the lookup is repeated afterwards.
  impl_->InkBacklog();
  if (const auto found = impl_->inks.find(key); found != impl_->inks.end()) return found->second;
  // A glyph this set never measured (it came from another set).
  return impl_->inks.emplace(key, impl_->Render(glyph)).first->second;
}

float FontSet::Kerning(const Glyph& left, const Glyph& right) const {
  // Glyph indices mean nothing across fonts, and the placeholder has no face to ask.
  if (left.font != right.font || left.font == kPlaceholderFont) return 0.0f;
  return impl_->faces[static_cast<size_t>(left.font)]->KerningEm(left.index, right.index);
}

const GlyphAtlas& FontSet::Atlas() const {
  return impl_->atlas;
}

AtlasPatch FontSet::SolidPatch() const {
  // The patch's centre only, so filtering never reaches its border.
  AtlasRegion centre = impl_->solid;
  // Moves 2 texels into the 4-texel patch and shrinks the region to a point.
  centre.x += kSolidPatchSize / 2;
  centre.y += kSolidPatchSize / 2;
  centre.width = 0;
  centre.height = 0;
  return {centre.page, impl_->atlas.Uv(centre)};
}

float FontSet::EdgeValue(bool bold) const {
  // The field is 128 on the outline and changes by 128 over the spread. With a spread of 8 that is
  // 16 per pixel; bold at 48 px moves the edge 1.2 px, or 19.2, so the threshold drops from about
  // 0.502 to 0.427.
  const float valuePerPixel = 128.0f / static_cast<float>(impl_->options.sdfSpread);
  const float offset = bold ? kBoldOffset * static_cast<float>(impl_->options.renderSize) : 0.0f;
  return (128.0f - offset * valuePerPixel) / 255.0f;
}

float FontSet::BoldExtraAdvance() const {
  // Bold pushes the outline out on both sides, so the advance grows by 0.05 em.
  return 2.0f * kBoldOffset;
}

const FontSetOptions& FontSet::Options() const {
  return impl_->options;
}

}  // namespace bp::text
