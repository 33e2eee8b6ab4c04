#pragma once
// A primitive of the character's body or of an equipment item, hung on one rig part.
// Positions are authored in the rig's rest pose (root space, standing at the origin facing
// +Z), so that a whole look reads as one figure; they are moved onto the part when built.

#include <span>
#include <vector>

#include "platform/anim/Rig.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Primitives.h"

namespace content {

struct Piece {
  const char* name = "Piece";
  bp::rig::Part part = bp::rig::Part::Head;
  bp::PrimitiveShape shape = bp::PrimitiveShape::Sphere;
  bp::Vec3 center{0.0f};  // units, rest pose, root space
  bp::Vec3 scale{1.0f};   // units, of the unit primitive
  bp::Vec3 euler{0.0f};   // degrees
  bp::Color color = bp::Color::White();
  // Also built mirrored on the other side (x negated, on the part's left/right twin).
  bool paired = false;
  // The body piece (by name) this one hides at every pose: same part, wholly inside it.
  const char* covers = nullptr;
};

// A piece of headwear or eyewear, hung on the head.
inline Piece OnHead(const char* name, bp::PrimitiveShape shape, bp::Vec3 center, bp::Vec3 scale,
                    bp::Vec3 euler, bp::Color color, bool paired = false) {
  return {name, bp::rig::Part::Head, shape, center, scale, euler, color, paired};
}

// Where a part's joint sits in the rest pose, in root space.
bp::Vec3 RestPosition(bp::rig::Part part);
// The same part on the other side of the body (the spine and head are their own twins).
bp::rig::Part MirrorOf(bp::rig::Part part);

// Builds the pieces under the rig found at `root`; returns every object made, in order
// (a paired piece gives two). Missing parts are an assertion: the rig is built first.
std::vector<bp::Ref<bp::GameObject>> BuildPieces(bp::GameObject& root,
                                                 std::span<const Piece> pieces);

}  // namespace content
