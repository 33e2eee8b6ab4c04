#pragma once
// Which detail of a round primitive a renderer needs: the coarsest whose outline stays
// within a pixel of the true curve at the size it has on screen.
// Switching moves outlines by less than a pixel, so nothing pops as things come closer.

#include <functional>

#include "platform/math/Math.h"
#include "platform/render/Primitives.h"

namespace bp {

// The radius of the shape's curves, in world units, when the unit primitive is drawn at
// `model` (a cylinder's length does not count, a sphere's every axis does).
float CurveRadius(PrimitiveShape shape, const Mat4& model);

// The detail of `shape` for a curve of `radiusPixels` on screen (or texels in the shadow map).
int DetailForScreenRadius(PrimitiveShape shape, float radiusPixels);

// How far a rounded box's edge, whose round has semi-axes `a` and `b` (world units), strays
// from its true curve at `detail`. A long thin box's ends round over a flat ellipse whose
// sides lie far closer to it than its long axis suggests.
float RoundedEdgeError(float a, float b, int detail);

// Pixels per world unit at the nearest seen point of the segment from `from` to `to`
// (world space), 0 when none of it is seen.
using SegmentPixels = std::function<float(Vec3 from, Vec3 to)>;

// The detail of a rounded box drawn at `model`: the coarsest that keeps each edge within
// a pixel where it comes nearest, so a long track is judged by its own edges, not its length.
int RoundedBoxDetail(const Mat4& model, const SegmentPixels& pixelsAlong);

// Pixels per world unit at `depth` in front of a perspective camera whose projection is
// `projection`, in a frame `heightPixels` tall.
float PixelsPerUnit(const Mat4& projection, float depth, int heightPixels);

}  // namespace bp
