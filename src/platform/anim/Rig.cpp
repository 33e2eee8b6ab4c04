/*
 * Builds the tree of body parts from one table of parents and joint offsets, and finds parts again
 * by name. BuildSkeleton walks the table in enumeration order and hangs each new object from the
 * transform already made for its parent. FindPart relies on object names alone, not on the table.
 */
#include "platform/anim/Rig.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace bp::rig {
namespace {

// Offsets are relative to the parent, so they add up along a chain: the head joint rests at 0.95 +
// 0.15 + 0.55 = 1.65 above the root.
struct PartInfo {
  Part parent;
  Vec3 offset;
};

// Parent and joint offset of every part, in enumeration order.
constexpr std::array<PartInfo, kPartCount> kParts = {{
    {Part::Hips, {0.0f, 0.95f, 0.0f}},        // Hips, from the root
    {Part::Hips, {0.0f, 0.15f, 0.0f}},        // Spine
    {Part::Spine, {0.0f, 0.55f, 0.0f}},       // Head
    {Part::Spine, {-0.22f, 0.45f, 0.0f}},     // UpperArm.L
    {Part::UpperArmL, {0.0f, -0.3f, 0.0f}},   // LowerArm.L
    {Part::LowerArmL, {0.0f, -0.28f, 0.0f}},  // Hand.L
    {Part::Spine, {0.22f, 0.45f, 0.0f}},      // UpperArm.R
    {Part::UpperArmR, {0.0f, -0.3f, 0.0f}},   // LowerArm.R
    {Part::LowerArmR, {0.0f, -0.28f, 0.0f}},  // Hand.R
    {Part::Hips, {-0.11f, -0.05f, 0.0f}},     // UpperLeg.L
    {Part::UpperLegL, {0.0f, -0.42f, 0.0f}},  // LowerLeg.L
    {Part::LowerLegL, {0.0f, -0.42f, 0.0f}},  // Foot.L
    {Part::Hips, {0.11f, -0.05f, 0.0f}},      // UpperLeg.R
    {Part::UpperLegR, {0.0f, -0.42f, 0.0f}},  // LowerLeg.R
    {Part::LowerLegR, {0.0f, -0.42f, 0.0f}},  // Foot.R
}};

}  // namespace

Part ParentOf(Part part) {
  return kParts[IndexOf(part)].parent;
}

bool IsRoot(Part part) {
  return part == Part::Hips;
}

Vec3 RestOffset(Part part) {
  return kParts[IndexOf(part)].offset;
}

void BuildSkeleton(GameObject& root) {
  std::array<Transform*, kPartCount> made{};
  for (std::size_t i = 0; i < kPartCount; ++i) {
    const auto part = static_cast<Part>(i);
    // Parents must precede their children in the enumeration, or made[] is still null here. The
    // hips name themselves as parent, hence the separate root case.
    Transform* parent = IsRoot(part) ? &root.GetTransform() : made[IndexOf(ParentOf(part))];
    GameObject& object = root.GetScene().CreateObject(std::string(NameOf(part)), parent);
    object.GetTransform().SetLocalPosition(RestOffset(part));
    made[i] = &object.GetTransform();
  }
}

Transform* FindPart(Transform& root, Part part) {
  // The starting transform is itself a candidate, before its children.
  if (root.Object().Name() == NameOf(part)) return &root;
  for (Transform* child : root.Children()) {
    if (Transform* found = FindPart(*child, part)) return found;
  }
  return nullptr;
}

}  // namespace bp::rig
