#pragma once
// Which detail of a round primitive a renderer needs: the coarsest whose outline stays
// within a pixel of the true curve at the size it has on screen.
// Switching moves outlines by less than a pixel, so nothing pops as things come closer.

#include "platform/math/Math.h"
#include "platform/render/Primitives.h"

namespace bp {

// The radius of the shape's curves, in world units, when the unit primitive is drawn at
// `model` (a cylinder's length does not count, a sphere's every axis does).
float CurveRadius(PrimitiveShape shape, const Mat4& model);

// The detail of `shape` for a curve of `radiusPixels` on screen (or texels in the shadow map).
int DetailForScreenRadius(PrimitiveShape shape, float radiusPixels);

// Pixels per world unit at `depth` in front of a perspective camera whose projection is
// `projection`, in a frame `heightPixels` tall.
float PixelsPerUnit(const Mat4& projection, float depth, int heightPixels);

}  // namespace bp
