#pragma once
// Bad layout data (NaN, negative sizes, anchors out of range) is clamped and reported
// once per element and kind, so a broken screen logs a line instead of a line per frame.

#include <cstdint>
#include <string_view>

#include "platform/math/Math.h"

namespace bp::ui {

enum class BadValue : std::uint8_t {
  NotFinite = 1 << 0,
  NegativeSize = 1 << 1,
  AnchorOutOfRange = 1 << 2,
  ScreenTooSmall = 1 << 3,
  DegenerateScale = 1 << 4,
};

class BadValueReport {
 public:
  // Logs a warning naming `owner` and `what` the first time `kind` is seen.
  void Report(BadValue kind, std::string_view owner, std::string_view what);

  // `value` when finite, else `fallback` (reported).
  float Finite(float value, float fallback, std::string_view owner, std::string_view what);
  Vec2 Finite(Vec2 value, Vec2 fallback, std::string_view owner, std::string_view what);

 private:
  std::uint8_t reported_ = 0;
};

}  // namespace bp::ui
