#pragma once
// The bottle's glass, standing: base at y = 0, mouth at y = 0.97, body radius 0.18.

#include "platform/render/Mesh.h"

namespace content {

inline constexpr float kBottleBodyRadius = 0.18f;
// The bottle in the circle is this long, in metres.
inline constexpr float kBottleScale = 0.9f;

// Built once and shared.
bp::MeshPtr BottleMesh();

}  // namespace content
