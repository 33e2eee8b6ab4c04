/*
 * Draws nothing; it resets the statistics and records only the quad count.
 */
#include "platform/render/Renderer.h"
#include "platform/ui/UiDrawList.h"

namespace bp {

void NullRenderer::DrawUi(const ui::UiDrawList& list, const text::GlyphAtlas* /*atlas*/) {
  stats_ = {};
  stats_.uiQuads = static_cast<int>(list.quads.size());
}

}  // namespace bp
