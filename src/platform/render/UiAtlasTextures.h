#pragma once
// The glyph atlas on the GPU: one single-channel texture per page, uploaded again
// whenever the page's version has moved on (new glyphs were rendered into it).

#include <cstdint>
#include <vector>

#include "platform/render/GlHandle.h"

namespace bp::text {
class GlyphAtlas;
}

namespace bp::gl {

class UiAtlasTextures {
 public:
  // Brings every page of `atlas` up to date; a different atlas replaces the old pages.
  void Sync(const text::GlyphAtlas& atlas);
  GLuint Page(int page) const { return pages_.at(static_cast<std::size_t>(page)).texture.Id(); }
  // Page uploads so far, for tests that check nothing is sent twice.
  int Uploads() const { return uploads_; }

 private:
  struct PageTexture {
    TextureName texture;
    std::uint64_t version = 0;  // pages start at 1, so 0 is never uploaded
  };

  const text::GlyphAtlas* atlas_ = nullptr;
  std::vector<PageTexture> pages_;
  int uploads_ = 0;
};

}  // namespace bp::gl
