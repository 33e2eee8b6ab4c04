#pragma once
// What the app tells input about its window. Pointer positions are in drawable pixels
// with the origin at the bottom left.

namespace bp {

struct ScreenMetrics {
  int width = 540;    // drawable pixels; the default is the phone-shaped window
  int height = 1170;  // drawable pixels
  float dpi = 0.0f;   // as the display reports it; 0 when unknown
  // Drawable pixels per window coordinate (2 on a high-density display), for mouse events.
  float pixelsPerPoint = 1.0f;
};

}  // namespace bp
