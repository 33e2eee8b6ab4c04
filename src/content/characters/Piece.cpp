/*
 * Turns pieces authored in rest-pose root space into scene objects parented to the rig's parts.
 * BuildPieces hands each piece to BuildOne once, or twice when it is paired; BuildOne finds the
 * bone, mirrors the piece if asked and subtracts the joint's rest position.
 */
#include "content/characters/Piece.h"

#include <cassert>

#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using bp::rig::Part;

bp::Vec3 RestPosition(Part part) {
  const bp::Vec3 offset = bp::rig::RestOffset(part);
  // Adds offsets up the parent chain and stops at the root part, whose own offset counts too.
  return bp::rig::IsRoot(part) ? offset : offset + RestPosition(bp::rig::ParentOf(part));
}

Part MirrorOf(Part part) {
  switch (part) {
    case Part::UpperArmL:
      return Part::UpperArmR;
    case Part::LowerArmL:
      return Part::LowerArmR;
    case Part::HandL:
      return Part::HandR;
    case Part::UpperArmR:
      return Part::UpperArmL;
    case Part::LowerArmR:
      return Part::LowerArmL;
    case Part::HandR:
      return Part::HandL;
    case Part::UpperLegL:
      return Part::UpperLegR;
    case Part::LowerLegL:
      return Part::LowerLegR;
    case Part::FootL:
      return Part::FootR;
    case Part::UpperLegR:
      return Part::UpperLegL;
    case Part::LowerLegR:
      return Part::LowerLegL;
    case Part::FootR:
      return Part::FootL;
    default:
      return part;
  }
}

namespace {

// The rest pose has no rotations, so root space maps to a part's space by its joint alone.
bp::GameObject& BuildOne(bp::GameObject& root, const Piece& piece, bool mirrored) {
  const Part part = mirrored ? MirrorOf(piece.part) : piece.part;
  bp::Transform* bone = bp::rig::FindPart(root.GetTransform(), part);
  assert(bone && "build the skeleton before its pieces");
  bp::GameObject& object = root.GetScene().CreateObject(piece.name, bone);
  bp::MeshRenderer& renderer = bp::AddPrimitive(object, piece.shape, piece.color);
  const float side = mirrored ? -1.0f : 1.0f;
  const bp::Vec3 center{piece.center.x * side, piece.center.y, piece.center.z};
  bp::Transform& transform = object.GetTransform();
  // The joint subtracted is the mirrored part's own: a centre at x 0.3 on a joint at 0.2 sits at
  // 0.1, and its twin at -0.3 + 0.2 = -0.1.
  transform.SetLocalPosition(center - RestPosition(part));
  transform.SetLocalScale(piece.scale);
  // A reflection in x keeps the turn about x and reverses the other two: {90, 0, 15} becomes {90,
  // 0, -15}.
  transform.SetLocalEulerAngles({piece.euler.x, piece.euler.y * side, piece.euler.z * side});
  bp::DropShadowIfSmall(renderer);
  return object;
}

}  // namespace

std::vector<bp::Ref<bp::GameObject>> BuildPieces(bp::GameObject& root,
                                                 std::span<const Piece> pieces) {
  std::vector<bp::Ref<bp::GameObject>> made;
  for (const Piece& piece : pieces) {
    // The original comes directly before its mirror, so a paired piece shifts every later index by
    // one.
    made.emplace_back(&BuildOne(root, piece, false));
    if (piece.paired) made.emplace_back(&BuildOne(root, piece, true));
  }
  return made;
}

}  // namespace content
