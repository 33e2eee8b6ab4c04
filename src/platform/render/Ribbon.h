#pragma once
// Turns polylines into flat ribbons that face a viewpoint.

#include <functional>
#include <span>

#include "platform/render/RenderFrame.h"

namespace bp {

// `style(i, width, color)` gives point i's full width and colour. Repeated points are
// skipped; fewer than two distinct points draw nothing.
void AppendRibbon(RibbonGeometry& geometry, std::span<const Vec3> points, Vec3 viewpoint,
                  const std::function<void(std::size_t, float&, Color&)>& style);

}  // namespace bp
