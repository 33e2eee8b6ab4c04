#pragma once
// Meshes of our own beside the engine's primitives, each built once and shared.

#include "platform/render/Mesh.h"

namespace content {

inline constexpr float kBottleBodyRadius = 0.18f;
// The bottle in the circle is this long, in metres.
inline constexpr float kBottleScale = 0.9f;

// The bottle's glass, standing: base at y = 0, mouth at y = 0.97, body radius 0.18.
bp::MeshPtr BottleMesh();
// The unit cylinder with enough sides that large discs (the circle's rug and pad) look round.
bp::MeshPtr SmoothCylinderMesh();

}  // namespace content
