/*
 * Paints shirt prints as functions of a texel and packs them into one atlas. A print is just a
 * rule that gives a colour for (x, y); PackPrints runs it over its own tile, stores the bytes and
 * returns a region per print in the order given.
 */
#include "content/characters/ClothesPatterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace content::patterns {
namespace {

std::uint8_t Byte(float channel) {
  // Adding 0.5 before the cut rounds to the nearest step: 0.5 gives 128, and 1 stays at 255.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Print Solid(bp::Color color) {
  return [=](int, int) { return color; };
}

Print Stripes(bp::Color a, bp::Color b, int bands) {
  // Multiplying before dividing spreads an uneven split: 6 bands put rows 0 to 5 in `a` and rows 6
  // to 10 in `b`.
  return [=](int, int y) { return (y * bands / kPrintSize) % 2 == 0 ? a : b; };
}

Print Dots(bp::Color ground, bp::Color dot, int across) {
  // `across` must lie between 1 and kPrintSize, or there is no usable cell size. Four across gives
  // cells of 8 texels, with a dot where the squared distance from the middle is at most 8.
  const int cell = kPrintSize / across;
  return [=](int x, int y) {
    const int dx = x % cell - cell / 2;
    const int dy = y % cell - cell / 2;
    return dx * dx + dy * dy <= cell * cell / 8 ? dot : ground;
  };
}

Print Halves(bp::Color top, bp::Color bottom) {
  return [=](int, int y) { return y >= kPrintSize / 2 ? top : bottom; };
}

// Tiles in a square grid; point sampling keeps each tile's texels exactly as they were.
std::vector<bp::TexturePtr> PackPrints(std::span<const Print> prints) {
  // Eleven prints make 4 columns and 3 rows, 128 by 96 texels, with the twelfth tile left
  // transparent. The lower bound of 1 gives the atlas a size even when there are no prints.
  const int columns =
      std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(prints.size())))));
  const int rows = std::max(1, (static_cast<int>(prints.size()) + columns - 1) / columns);
  const int width = columns * kPrintSize;
  const int height = rows * kPrintSize;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, 0);
  for (std::size_t i = 0; i < prints.size(); ++i) {
    const int left = static_cast<int>(i) % columns * kPrintSize;
    const int bottom = static_cast<int>(i) / columns * kPrintSize;
    for (int y = 0; y < kPrintSize; ++y) {
      for (int x = 0; x < kPrintSize; ++x) {
        const bp::Color c = prints[i](x, y);
        const auto at = static_cast<std::size_t>(((bottom + y) * width + left + x) * 4);
        rgba[at] = Byte(c.r);
        rgba[at + 1] = Byte(c.g);
        rgba[at + 2] = Byte(c.b);
        rgba[at + 3] = Byte(c.a);
      }
    }
  }
  const auto atlas = std::make_shared<const bp::Texture>("Prints", width, height, std::move(rgba),
                                                         bp::TextureFilter::Point);
  std::vector<bp::TexturePtr> regions;
  for (std::size_t i = 0; i < prints.size(); ++i) {
    regions.push_back(std::make_shared<const bp::Texture>(
        "Print" + std::to_string(i), atlas, static_cast<int>(i) % columns * kPrintSize,
        static_cast<int>(i) / columns * kPrintSize, kPrintSize, kPrintSize));
  }
  return regions;
}

}  // namespace content::patterns
