/*
 * Turns the UI's quads into one instance array and a list of runs over it, each drawable with one
 * atlas page and one set of shading features. Only the last run can grow, so quads keep their list
 * order and later ones still cover earlier ones. Features and size decide whether a quad joins a
 * run or starts another.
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
  // Corner 3 goes before corner 2 so that both pairs run left to right.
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

float Area(const ui::UiQuad& quad) {
  const auto& c = quad.corners;
  return glm::length(c[1] - c[0]) * glm::length(c[3] - c[0]);
}

bool SamplesAlike(const UiBatch& run, int page) {
  // Page -1 means a flat quad, which samples no page and so fits a run of any page.
  return page < 0 || run.atlasPage < 0 || run.atlasPage == page;
}

// Whether a quad with `features` can join `run` without a large quad paying for shading
// it does not need.
bool ShadesAlike(const UiBatch& run, unsigned features, bool large) {
  // A large quad joins only small ones whose features it already has; a small quad may add
  // features only while the run has no large one. So a large flat quad after small glyphs starts a
  // new run, as 0 | kUiGlyphs is not 0.
  if (features == run.features) return true;
  const unsigned both = features | run.features;
  return large ? !run.large && both == features : both == run.features || !run.large;
}

// Extends the last run when it can take the quad, else starts a new one.
void Append(std::vector<UiBatch>& batches, std::size_t index, int page, unsigned features,
            bool large) {
  if (!batches.empty()) {
    UiBatch& last = batches.back();
    if (SamplesAlike(last, page) && ShadesAlike(last, features, large)) {
      // A run begun by flat quads takes the page of its first glyph.
      if (last.atlasPage < 0) last.atlasPage = page;
      last.features |= features;
      last.large = last.large || large;
      ++last.count;
      return;
    }
  }
  batches.push_back({index, 1, page, features, large});
}

}  // namespace

unsigned UiFeaturesOf(const ui::UiQuad& quad) {
  unsigned features = 0;
  if (quad.shape != ui::UiShape::Rectangle) features |= kUiShapes;
  if (quad.texture.kind == ui::UiTextureKind::GlyphAtlas) features |= kUiGlyphs;
  // A fill amount of 1 hides nothing, so it needs no fill shading.
  if (quad.fill.method != ui::FillMethod::None && quad.fill.amount < 1.0f) features |= kUiFills;
  return features;
}

void BuildUiBatches(const ui::UiDrawList& list, int pageCount, std::vector<UiInstance>& instances,
                    std::vector<UiBatch>& batches) {
  instances.clear();
  batches.clear();
  instances.reserve(list.quads.size());
  for (const ui::UiQuad& quad : list.quads) {
    const bool glyph = quad.texture.kind == ui::UiTextureKind::GlyphAtlas;
    // Skipped before Append, so that run counts and instances stay in step.
    if (glyph && quad.texture.id >= static_cast<std::uint32_t>(pageCount)) continue;
    const int page = glyph ? static_cast<int>(quad.texture.id) : -1;
    Append(batches, instances.size(), page, UiFeaturesOf(quad), Area(quad) >= kUiSmallQuadPixels);
    instances.push_back(InstanceOf(quad, glyph ? UiTexelMode::DistanceField : UiTexelMode::Flat));
  }
}

}  // namespace bp
