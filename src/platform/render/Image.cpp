/*
 * Reads one pixel from rows of four-byte pixels as a colour in [0, 1].
 */
#include "platform/render/Renderer.h"

namespace bp {

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Widened before multiplying, so large images do not overflow int. At width 10, pixel (3, 2)
  // starts at byte 92.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) *
                        4;
  return {static_cast<float>(rgba[i]) / 255.0f, static_cast<float>(rgba[i + 1]) / 255.0f,
          static_cast<float>(rgba[i + 2]) / 255.0f, static_cast<float>(rgba[i + 3]) / 255.0f};
}

}  // namespace bp
