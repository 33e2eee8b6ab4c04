#pragma once
// A gentle sway: every frame the object turns about its own axes by `intensity` (degrees,
// per axis) times the sine of the game time times `frequency`, over a hundred.

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

class Breathe final : public bp::Component {
 public:
  void OnFrame() override;

  float frequency = 1.0f;
  bp::Vec3 intensity{0.0f};
};
