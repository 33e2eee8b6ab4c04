#pragma once
// The directional light of the scene: it shines along its object's +Z. The first active
// sun found lights the frame and casts the shadow map.

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace bp {

class Sun : public Component {
 public:
  Color color = Color::Hex(0xFFF4E0);
  float intensity = 0.7f;
  // 0 draws no shadows, 1 leaves shadowed ground to the ambient light alone.
  float shadowStrength = 0.55f;
  // Shadows are cast within this many metres in front of the main camera.
  float shadowDistance = 60.0f;
};

}  // namespace bp
