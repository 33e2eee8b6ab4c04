#include "content/characters/ClothesPatterns.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace content::patterns {
namespace {

constexpr int kSize = 32;

std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A square texture whose texel (x, y), bottom row first, is `paint(x, y)`.
bp::TexturePtr Paint(const char* name, const std::function<bp::Color(int, int)>& paint) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bp::Color c = paint(x, y);
      rgba.insert(rgba.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
  }
  return std::make_shared<const bp::Texture>(name, kSize, kSize, std::move(rgba),
                                             bp::TextureFilter::Point);
}

}  // namespace

bp::TexturePtr Solid(bp::Color color) {
  return Paint("Solid", [=](int, int) { return color; });
}

bp::TexturePtr Stripes(bp::Color a, bp::Color b, int bands) {
  return Paint("Stripes", [=](int, int y) { return (y * bands / kSize) % 2 == 0 ? a : b; });
}

bp::TexturePtr Dots(bp::Color ground, bp::Color dot, int across) {
  const int cell = kSize / across;
  return Paint("Dots", [=](int x, int y) {
    const int dx = x % cell - cell / 2;
    const int dy = y % cell - cell / 2;
    return dx * dx + dy * dy <= cell * cell / 8 ? dot : ground;
  });
}

bp::TexturePtr Halves(bp::Color top, bp::Color bottom) {
  return Paint("Halves", [=](int, int y) { return y >= kSize / 2 ? top : bottom; });
}

}  // namespace content::patterns
