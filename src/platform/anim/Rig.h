#pragma once
// The character rig: named rigid parts as child transforms. Content builds bodies on
// these names, clips pose them, the ragdoll gives them bodies. The rig stands on its
// root's origin facing +Z; limbs hang down (-Y) from their joints, the spine and head
// rise (+Y).

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/math/Math.h"

namespace bp {

class GameObject;
class Transform;

namespace rig {

enum class Part : std::size_t {
  Hips,
  Spine,
  Head,
  UpperArmL,
  LowerArmL,
  HandL,
  UpperArmR,
  LowerArmR,
  HandR,
  UpperLegL,
  LowerLegL,
  FootL,
  UpperLegR,
  LowerLegR,
  FootR,
  Count
};
inline constexpr std::size_t kPartCount = static_cast<std::size_t>(Part::Count);

inline constexpr std::array<std::string_view, kPartCount> kPartNames = {
    "Hips",       "Spine",      "Head",       "UpperArm.L", "LowerArm.L",
    "Hand.L",     "UpperArm.R", "LowerArm.R", "Hand.R",     "UpperLeg.L",
    "LowerLeg.L", "Foot.L",     "UpperLeg.R", "LowerLeg.R", "Foot.R"};

constexpr std::string_view NameOf(Part part) {
  return kPartNames[static_cast<std::size_t>(part)];
}
constexpr std::size_t IndexOf(Part part) {
  return static_cast<std::size_t>(part);
}

// The part each part hangs from (the hips hang from the root).
Part ParentOf(Part part);
bool IsRoot(Part part);
// Where a part's joint sits in its parent, for the standard proportions (units).
Vec3 RestOffset(Part part);

// Creates the parts as children of `root` in the standard proportions (about 1.8 tall).
void BuildSkeleton(GameObject& root);
// The part with this name under `root`, searched depth first; null when missing.
Transform* FindPart(Transform& root, Part part);

}  // namespace rig
}  // namespace bp
