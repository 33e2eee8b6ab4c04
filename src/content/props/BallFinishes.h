#pragma once
// The finishes of the ball levels, in place of the arch: a goal on the football pitch, a
// green with its flag on the golf course, towers of exercise balls in the pilates studio.
// Each is centred on `at`, across X, `width` metres wide, open to the runners from -Z.

#include "content/props/FinishArch.h"
#include "core/Map.h"

namespace content {

void FootballGoal(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float width,
                  const ArchLook& look);
void GolfGreen(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float width, const ArchLook& look);
void PilatesTowers(PropKit& kit, bp::Transform& parent, bp::Vec3 at, float width,
                   const ArchLook& look);

// The finish of a map of `kind`: the arch for the rifle maps, the ones above for the rest.
void FinishOf(MapKind kind, PropKit& kit, bp::Transform& parent, float width, const ArchLook& look);

}  // namespace content
