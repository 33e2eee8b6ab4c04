#pragma once
// Small value types shared by the UI: colours, axis-aligned rectangles, the screen.
// UI space follows screen points: origin at the bottom left, x right, y up.

#include <cstdint>
#include <limits>

#include "platform/math/Math.h"

namespace bp::ui {

// Linear 0..1 channels, alpha last; a Vec4 so that tweens blend it like any vector.
using Color = Vec4;

inline Color Rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct UiRect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // The overlap; empty (zero size at the nearer corner) when there is none.
  UiRect Intersect(const UiRect& other) const;
  bool operator==(const UiRect&) const = default;

  // Covers every point: the clip of an unmasked element.
  static UiRect Everything() {
    constexpr float big = std::numeric_limits<float>::max();
    return {Vec2(-big), Vec2(big)};
  }
};

// The window in pixels. The input layer reports the real one; tests set their own.
struct UiScreen {
  int width = 1125;
  int height = 2436;
  bool operator==(const UiScreen&) const = default;
};

}  // namespace bp::ui
