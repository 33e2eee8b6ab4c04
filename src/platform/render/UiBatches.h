#pragma once
// The UI draw list turned into GPU instances (one per quad, in drawing order) and the
// runs of them that share one texture. A flat quad samples nothing, so it joins any run:
// a screen of shapes and text from one atlas page is a single draw call.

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

struct UiBatch {
  std::size_t first = 0;
  std::size_t count = 0;
  int atlasPage = -1;  // the glyph page sampled; -1 when the run samples nothing
};

// Clears and fills both. Glyph quads whose page `pageCount` does not reach are dropped
// (no atlas, or a layouter that made pages of its own); sprites and render textures are
// drawn as flat colour until the renderer has a table of them.
void BuildUiBatches(const ui::UiDrawList& list, int pageCount, std::vector<UiInstance>& instances,
                    std::vector<UiBatch>& batches);

}  // namespace bp
