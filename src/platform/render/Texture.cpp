/*
 * Builds textures that either own their pixels or name a rectangle of another texture, which the
 * region keeps alive through a shared pointer. Both kinds draw their ids from one counter, so a
 * region's id differs from its atlas's.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Assert.h"

namespace bp {
namespace {

// Atomic, so textures made on different threads still get distinct ids.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128. Clamping first keeps the result
// within a byte.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                 TextureFilter filter)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      rgba_(std::move(rgba)),
      filter_(filter),
      id_(NextTextureId()) {
  BP_ASSERT(width_ > 0 && height_ > 0, "a texture has pixels");
  BP_ASSERT(
      rgba_.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4,
      "texture data is width x height RGBA8");
}

// The filter is read before the atlas is moved from, because members initialize in declaration
// order and filter_ is declared ahead of atlas_.
Texture::Texture(std::string name, TexturePtr atlas, int x, int y, int width, int height)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      filter_(atlas ? atlas->Filter() : TextureFilter::Point),
      id_(NextTextureId()),
      atlas_(std::move(atlas)) {
  // Regions do not nest, so Source() reaches the pixels in one step.
  BP_ASSERT(atlas_ && !atlas_->atlas_, "a region is of a texture with pixels");
  BP_ASSERT(width > 0 && height > 0 && x >= 0 && y >= 0 && x + width <= atlas_->width_ &&
                y + height <= atlas_->height_,
            "a region lies inside its atlas");
  const auto w = static_cast<float>(atlas_->width_);
  const auto h = static_cast<float>(atlas_->height_);
  // A 32 x 8 region at (16, 8) of a 64 x 32 atlas gives (0.25, 0.25, 0.5, 0.25).
  uvRect_ = {static_cast<float>(x) / w, static_cast<float>(y) / h, static_cast<float>(width) / w,
             static_cast<float>(height) / h};
}

TexturePtr Texture::Checker(Color a, Color b, int cells) {
  cells = std::max(cells, 1);
  const int size = cells * 8;
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Squares are 8 texels wide and alternate by parity: texel (9, 3) is in column 1, row 0, an
      // odd sum, so it takes b.
      const Color& c = ((x / 8 + y / 8) % 2 == 0) ? a : b;
      rgba.insert(rgba.end(), {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    }
  }
  return std::make_shared<const Texture>("Checker", size, size, std::move(rgba),
                                         TextureFilter::Point);
}

}  // namespace bp
