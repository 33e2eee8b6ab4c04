#pragma once
// Internal to the text module: distance fields of many glyphs at once. FreeType objects
// belong to one thread each, so every helper thread has its own library and faces; the
// fields come back in the glyphs' order, the same bytes as rendered one by one.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/text/FreeTypeFace.h"

namespace bp::text {

class SdfRenderPool {
 public:
  // `helpers` threads besides the caller's; none renders everything on the caller.
  SdfRenderPool(int helpers, int renderSize, int spread);
  ~SdfRenderPool();
  SdfRenderPool(const SdfRenderPool&) = delete;
  SdfRenderPool& operator=(const SdfRenderPool&) = delete;

  // `faces` are the caller's own, opened from `sources` (same index).
  std::vector<std::optional<SdfBitmap>> Render(
      std::span<const Glyph> glyphs, std::span<const FontSource> sources,
      std::span<const std::unique_ptr<FreeTypeFace>> faces);

 private:
  struct Helper;
  std::vector<std::unique_ptr<Helper>> helpers_;
};

// Helper threads worth using on this machine: none where threads are not available.
int DefaultSdfHelpers();

}  // namespace bp::text
