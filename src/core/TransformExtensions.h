#pragma once
// Angle and hierarchy helpers on transforms.

#include <vector>

#include "platform/engine/Transform.h"

namespace Core::Utils::tamsel {

namespace MiscUtils {

// The window [min, max] moved by whole turns to the turn that holds the angle, then the
// angle clamped to it, so angles may wrap: (350, -60, 60) stays 350.
float ClampAngle(float angle, float min, float max);

}  // namespace MiscUtils

namespace TransformExtensions {

// Signed degrees about the world's up axis from the direction to the target to the own
// forward direction; with onlyHorizontal both are flattened first.
float AngleBetweenForwardAndTarget(const bp::Transform& self, const bp::Transform& target,
                                   bool onlyHorizontal);

// Turns `self` about the world's up axis to face `point`, staying upright; a point straight
// above or below leaves it as it is.
void FaceFlat(bp::Transform& self, bp::Vec3 point);

// One slot per direct child: the active children in hierarchy order, then empty slots for
// the inactive ones.
std::vector<bp::Transform*> GetFirstChildren(const bp::Transform& self);

}  // namespace TransformExtensions
}  // namespace Core::Utils::tamsel
