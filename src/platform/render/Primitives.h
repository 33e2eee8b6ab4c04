#pragma once
// Procedural meshes for the low-poly look. Sizes follow the usual unit primitives:
// box 1 × 1 × 1, sphere 1 across, capsule and cylinder 1 across and 2 tall, cone 1 across
// its base and 1 tall (apex up), plane 1 × 1 facing up; all centred on the origin.
// Each call returns a cached mesh, so every renderer of a shape and detail shares one buffer.
//
// Round shapes come in several details (sides around their axis), so that a part that
// is small on screen costs few triangles; boxes and planes have one.

#include "platform/render/Mesh.h"

namespace bp {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Plane, RoundedBox };

inline constexpr int kPrimitiveDetails = 4;
inline constexpr int kFinestDetail = kPrimitiveDetails - 1;
// A rounded box's edges round over this share of each of its sides.
inline constexpr float kRoundedBoxRadius = 0.15f;

// `detail` from 0 (coarsest) to kFinestDetail (the shapes' full look); clamped.
MeshPtr PrimitiveMesh(PrimitiveShape shape, int detail = kFinestDetail);
// Whether the shape has more than one detail.
bool HasDetails(PrimitiveShape shape);
// Sides a full turn of the shape's curves has at `detail` (around the axis of a sphere,
// capsule, cylinder or cone; around a rounded box's edges, 4 when they are square).
int DetailSides(PrimitiveShape shape, int detail);
// How far the outline at `detail` strays from the shape's true curves, per metre of their
// radius: inside them between the corners of its sides, or outside at square corners.
float OutlineError(PrimitiveShape shape, int detail);

// The builders behind the cache; `segments` is the number of sides around Y.
MeshPtr MakeBox();
MeshPtr MakeSphere(int segments = 16, int rings = 10);
MeshPtr MakeCapsule(int segments = 16, int capRings = 5);
MeshPtr MakeCylinder(int segments = 16);
MeshPtr MakeCone(int segments = 16);
MeshPtr MakePlane(int cells = 1);
// A unit box whose edges are rounded with `radius` (0 < radius <= 0.5).
MeshPtr MakeRoundedBox(float radius = kRoundedBoxRadius, int edgeSteps = 3);

}  // namespace bp
