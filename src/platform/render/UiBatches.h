#pragma once
// The UI draw list turned into GPU instances (one per quad, in drawing order) and the
// runs of them that share one texture and one shading program. A flat quad samples
// nothing, so it joins any run's texture. A run's program handles what its quads need
// (see UiShaders.h); small quads ride along in a run that shades more than they need, as a
// draw call costs more than a few pixels shaded the long way, while a large one starts a
// run of its own rather than make a run's big quads pay for its shading, or pay for theirs.

#include <cstddef>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/UiDrawList.h"

namespace bp {

// How the fragment stage colours a quad.
enum class UiTexelMode { Flat = 0, DistanceField = 1 };

// One quad as the UI shader reads it; every field is a float attribute.
struct UiInstance {
  Vec4 corners01{0.0f};  // bottom-left, bottom-right, screen px
  Vec4 corners32{0.0f};  // top-left, top-right
  Vec4 uv{0.0f};         // u0, v0 at the bottom left; u1, v1 at the top right
  Vec4 color{1.0f};
  Vec4 clip{0.0f};   // min x, min y, max x, max y, screen px
  Vec4 shape{0.0f};  // local width, height, corner radius, ui::UiShape
  Vec4 fill{0.0f};   // ui::FillMethod, amount, origin, 1 for clockwise
  Vec2 look{0.0f};   // UiTexelMode, distance-field edge
};

// What a quad's shading needs, as bits: a program is built for each combination.
enum UiFeature : unsigned {
  kUiShapes = 1,  // rounded corners and circles
  kUiGlyphs = 2,  // distance-field texels
  kUiFills = 4,   // partial fills, straight or radial
};
inline constexpr unsigned kUiFeatureCombinations = 8;
// Quads of fewer pixels join a run whatever it shades.
inline constexpr float kUiSmallQuadPixels = 8192.0f;

unsigned UiFeaturesOf(const ui::UiQuad& quad);

struct UiBatch {
  std::size_t first = 0;
  std::size_t count = 0;
  int atlasPage = -1;     // the glyph page sampled; -1 when the run samples nothing
  unsigned features = 0;  // UiFeature bits of its program
  bool large = false;     // whether a quad of it is not small
};

// Clears and fills both. Glyph quads whose page `pageCount` does not reach are dropped
// (no atlas, or a layouter that made pages of its own); sprites and render textures are
// drawn as flat colour until the renderer has a table of them.
void BuildUiBatches(const ui::UiDrawList& list, int pageCount, std::vector<UiInstance>& instances,
                    std::vector<UiBatch>& batches);

}  // namespace bp
