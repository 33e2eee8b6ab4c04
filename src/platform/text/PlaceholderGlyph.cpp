/*
 * Computes the missing-glyph box straight from geometry, without a font outline. The em measures
 * are scaled to pixels, the bitmap is widened by the spread on all sides, and each texel stores
 * its distance to the hollow frame as a byte. The spread must be positive, since the value scale
 * divides by it.
 */
#include "platform/text/PlaceholderGlyph.h"

#include <algorithm>
#include <cmath>

namespace bp::text {
namespace {

// Box outline in em, on the baseline.
constexpr float kBoxLeft = 0.08f;
constexpr float kBoxRight = 0.52f;
constexpr float kBoxTop = 0.72f;
constexpr float kStroke = 0.06f;

// Signed distance to an axis-aligned box of half-size (hx, hy) around the origin:
// negative inside.
float BoxDistance(float x, float y, float hx, float hy) {
  const float dx = std::abs(x) - hx;
  const float dy = std::abs(y) - hy;
  // Past a corner both excesses count, so 3 and 4 give 5; inside, this is 0 and the nearest side
  // decides below.
  const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
  return outside + std::min(std::max(dx, dy), 0.0f);
}

}  // namespace

SdfBitmap RenderPlaceholderBox(int renderSize, int spread) {
  const auto size = static_cast<float>(renderSize);
  const float halfWidth = (kBoxRight - kBoxLeft) * size / 2.0f;
  const float halfHeight = kBoxTop * size / 2.0f;
  const float stroke = kStroke * size;
  SdfBitmap box;
  // At 64 px with spread 8 this gives left 5 - 8 = -3, top 46 + 8 = 54, width 28 + 16 = 44 and
  // height 46 + 16 = 62.
  box.left = static_cast<int>(kBoxLeft * size) - spread;
  box.top = static_cast<int>(kBoxTop * size) + spread;
  box.width = static_cast<int>(2.0f * halfWidth) + 2 * spread;
  box.height = static_cast<int>(2.0f * halfHeight) + 2 * spread;
  box.pitch = box.width;
  box.pixels.resize(static_cast<size_t>(box.width) * static_cast<size_t>(box.height));
  const float centreX = static_cast<float>(box.width) / 2.0f;
  const float centreY = static_cast<float>(box.height) / 2.0f;
  // Same encoding as FreeType's fields: 128 on the edge, 128 / spread per px, inside high.
  const float valuePerPixel = 128.0f / static_cast<float>(spread);
  for (int row = 0; row < box.height; ++row) {
    for (int column = 0; column < box.width; ++column) {
      const float x = static_cast<float>(column) + 0.5f - centreX;
      const float y = static_cast<float>(row) + 0.5f - centreY;
      const float outer = BoxDistance(x, y, halfWidth, halfHeight);
      const float inner = BoxDistance(x, y, halfWidth - stroke, halfHeight - stroke);
      // Cuts the inner box out of the outer one: in the hollow centre -inner is positive, so it
      // counts as outside.
      const float distance = std::max(outer, -inner);
      // With spread 8 a pixel is worth 16: 1 px inside gives 144, 8 px outside gives 0, and 8 px
      // inside would be 256 without the clamp.
      const float value = std::clamp(128.0f - distance * valuePerPixel, 0.0f, 255.0f);
      box.pixels[static_cast<size_t>(row * box.width + column)] =
          static_cast<std::uint8_t>(std::lround(value));
    }
  }
  return box;
}

}  // namespace bp::text
