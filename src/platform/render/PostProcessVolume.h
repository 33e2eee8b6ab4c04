#pragma once
// Screen-wide colour grading. The first active volume in the scene applies; its profile
// holds the effects it has (only the colour adjustment for now), each optional.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace bp {

// Values in the usual designer ranges: saturation and contrast in [-100, 100]
// (0 leaves the image as is, -100 is grey), exposure in stops.
struct ColorAdjustments {
  bool active = true;
  float saturation = 0.0f;
  float contrast = 0.0f;
  float postExposure = 0.0f;
  Color colorFilter = Color::White();
};

class PostProcessVolume : public Component {
 public:
  // Null when the profile has no colour adjustment.
  ColorAdjustments* TryGetColorAdjustments() {
    return colorAdjustments ? &*colorAdjustments : nullptr;
  }

  std::optional<ColorAdjustments> colorAdjustments;
};

}  // namespace bp
