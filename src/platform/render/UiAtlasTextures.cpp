/*
 * Mirrors a glyph atlas into GL textures, page by page. Each sync compares the version stored
 * beside a texture with the page's own and uploads only on a difference, so an unchanged atlas
 * costs no transfer.
 */
#include "platform/render/UiAtlasTextures.h"

#include "platform/text/GlyphAtlas.h"

namespace bp::gl {
namespace {

TextureName MakePageTexture() {
  TextureName texture = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  // Distance fields interpolate well; mipmaps would blur the edge at small sizes.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

void UiAtlasTextures::Sync(const text::GlyphAtlas& atlas) {
  // Versions of two atlases may coincide, so keeping the old pages could leave stale glyphs on
  // screen.
  if (atlas_ != &atlas) pages_.clear();
  atlas_ = &atlas;
  const int size = atlas.PageSize();
  // Rows hold one byte per texel; GL's default alignment of 4 would misread page sizes not
  // divisible by 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int i = 0; i < atlas.PageCount(); ++i) {
    const text::AtlasPage& page = atlas.Page(i);
    if (i >= static_cast<int>(pages_.size())) pages_.push_back({MakePageTexture(), 0});
    PageTexture& texture = pages_[static_cast<std::size_t>(i)];
    if (texture.version == page.version) continue;
    glBindTexture(GL_TEXTURE_2D, texture.texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE,
                 page.pixels.data());
    texture.version = page.version;
    ++uploads_;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace bp::gl
