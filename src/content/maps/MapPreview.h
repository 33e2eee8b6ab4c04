#pragma once
// A map as a round would show it, for screenshots, pixel tests and benchmarks: the
// course, the bottle circle, capsules standing in for the characters at their seats, a
// sun, and the main camera at one of the course's camera anchors.

#include <string_view>

#include "core/CourseLayout.h"
#include "core/Map.h"
#include "platform/render/RenderSettings.h"

namespace bp {
class Scene;
}

namespace content {

struct MapPreviewOptions {
  int characters = 5;  // 1 to 10
  std::string_view view = camera_anchor::kFollowCam;
  float fieldOfView = 55.0f;  // vertical, degrees
};

// Returns the map's root.
bp::GameObject& BuildMapPreview(bp::Scene& scene, const Map& map,
                                const MapPreviewOptions& options = {});
// The map's sky, with an ambient light tinted to match.
void ApplyMapSky(bp::RenderSettings& settings, const MapPalette& palette);

}  // namespace content
