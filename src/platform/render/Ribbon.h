#pragma once
// Turns polylines into flat ribbons, or rows of round dots, that face a viewpoint.

#include <functional>
#include <span>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace bp {

// `style(i, width, color)` gives point i's full width and colour. Repeated points are
// skipped; fewer than two distinct points draw nothing.
void AppendRibbon(RibbonGeometry& geometry, std::span<const Vec3> points, Vec3 viewpoint,
                  const std::function<void(std::size_t, float&, Color&)>& style);

struct PolylineStop {
  Vec3 position;
  float along = 0.0f;  // the fraction of the polyline's length before it, 0 to 1
};

// Stops every `spacing` along the polyline, the first at its start; none when the spacing
// is not positive or the polyline has no length.
std::vector<PolylineStop> EvenStops(std::span<const Vec3> points, float spacing);

// A round dot of `diameter` facing the viewpoint.
void AppendDot(RibbonGeometry& geometry, Vec3 centre, float diameter, Vec3 viewpoint, Color color);

}  // namespace bp
