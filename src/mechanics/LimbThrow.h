#pragma once
// What a ball or a scripted killing shot does to the bodies round its kill: the limbs of the
// fallen go limp and are thrown clear, harder the further out they lie; the limbs of those
// still on their feet are theirs, and are left alone.

#include "platform/engine/Layers.h"
#include "platform/math/Math.h"

namespace LimbThrow {

// Metres round the kill, and newtons per metre from it.
inline constexpr float kRadius = 2.0f;
inline constexpr float kForcePerMetre = 3000.0f;

void ThrowFallenLimbsClear(bp::Vec3 at, bp::LayerMask limbs);

}  // namespace LimbThrow
