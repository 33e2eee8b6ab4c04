#pragma once
// The world point under the shooting screen's crosshair, `depth` metres in front of the
// main camera. The crosshair is laid out on the 1125 × 2436 reference screen, anchored at
// its centre; `offset` moves the point in reference pixels.

#include "platform/math/Math.h"

namespace bp::ui {
class RectTransform;
}

namespace Aim {

inline constexpr float kReferenceWidth = 1125.0f;
inline constexpr float kReferenceHeight = 2436.0f;

// `fallback` when there is no main camera.
bp::Vec3 UnderTheCrosshair(const bp::ui::RectTransform* crosshair, bp::Vec2 offset, float depth,
                           bp::Vec3 fallback);

}  // namespace Aim
