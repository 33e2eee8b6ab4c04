#pragma once
// Scene-wide look: the gradient sky, the hemisphere ambient light and the distance fog.
// Held by the render service; the scene builder sets them.

#include "platform/render/Color.h"

namespace bp {

struct RenderSettings {
  // Sky, from straight up to the horizon to straight down.
  Color skyTop = Color::Hex(0x4FA3F7);
  Color skyHorizon = Color::Hex(0xCDEBFF);
  Color skyBottom = Color::Hex(0xF2E6D0);
  // Ambient light from above and from below; normals in between blend the two.
  Color ambientSky = Color::Hex(0x8C94A8);
  Color ambientGround = Color::Hex(0x5A5048);
  // Linear fog toward the horizon colour, in metres from the camera; off when end <= start.
  float fogStart = 60.0f;
  float fogEnd = 220.0f;
};

}  // namespace bp
