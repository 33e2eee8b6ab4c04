/*
 * Flattens the draw list into one instance array plus index ranges over it. Each kept quad first
 * extends or opens a range and is then stored, so ranges are contiguous and follow drawing order,
 * which blending depends on.
 */
#include "platform/render/UiBatches.h"

namespace bp {
namespace {

float AsFloat(auto value) {
  return static_cast<float>(static_cast<int>(value));
}

UiInstance InstanceOf(const ui::UiQuad& quad, UiTexelMode mode) {
  const auto& c = quad.corners;  // bottom-left, bottom-right, top-right, top-left
  UiInstance instance;
  instance.corners01 = {c[0].x, c[0].y, c[1].x, c[1].y};
  // Top-left comes before top-right here, the order of a triangle strip, while the quad lists its
  // corners around the outline.
  instance.corners32 = {c[3].x, c[3].y, c[2].x, c[2].y};
  instance.uv = quad.uv;
  instance.color = quad.color;
  instance.clip = {quad.clip.min.x, quad.clip.min.y, quad.clip.max.x, quad.clip.max.y};
  instance.shape = {quad.localSize.x, quad.localSize.y, quad.radius, AsFloat(quad.shape)};
  instance.fill = {AsFloat(quad.fill.method), quad.fill.amount,
                   static_cast<float>(quad.fill.origin), quad.fill.clockwise ? 1.0f : 0.0f};
  instance.look = {AsFloat(mode), quad.edge};
  return instance;
}

// Extends the last run when it can sample `page` (-1: nothing), else starts a new one.
void Append(std::vector<UiBatch>& batches, std::size_t index, int page) {
  if (!batches.empty()) {
    UiBatch& last = batches.back();
    if (page < 0 || last.atlasPage < 0 || last.atlasPage == page) {
      // A run of flat quads takes the page of the first glyph that joins it. Pages -1, 0, -1, 1
      // give two runs: three instances on page 0, then one on page 1.
      if (last.atlasPage < 0) last.atlasPage = page;
      ++last.count;
      return;
    }
  }
  batches.push_back({index, 1, page});
}

}  // namespace

void BuildUiBatches(const ui::UiDrawList& list, int pageCount, std::vector<UiInstance>& instances,
                    std::vector<UiBatch>& batches) {
  instances.clear();
  batches.clear();
  instances.reserve(list.quads.size());
  for (const ui::UiQuad& quad : list.quads) {
    const bool glyph = quad.texture.kind == ui::UiTextureKind::GlyphAtlas;
    if (glyph && quad.texture.id >= static_cast<std::uint32_t>(pageCount)) continue;
    const int page = glyph ? static_cast<int>(quad.texture.id) : -1;
    // Must precede the push: the current size is the index this quad is about to get.
    Append(batches, instances.size(), page);
    instances.push_back(InstanceOf(quad, glyph ? UiTexelMode::DistanceField : UiTexelMode::Flat));
  }
}

}  // namespace bp
