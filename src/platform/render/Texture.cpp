#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Assert.h"

namespace bp {
namespace {

std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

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

TexturePtr Texture::Checker(Color a, Color b, int cells) {
  cells = std::max(cells, 1);
  const int size = cells * 8;
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Color& c = ((x / 8 + y / 8) % 2 == 0) ? a : b;
      rgba.insert(rgba.end(), {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    }
  }
  return std::make_shared<const Texture>("Checker", size, size, std::move(rgba),
                                         TextureFilter::Point);
}

}  // namespace bp
