/*
 * Measures and sets directions between transforms and lists active children. The flat variants
 * drop the height difference before any angle or rotation is worked out.
 */
#include "core/TransformExtensions.h"

#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"

namespace Core::Utils::tamsel {

float MiscUtils::ClampAngle(float angle, float min, float max) {
  return bp::ClampAngle(angle, min, max);
}

float TransformExtensions::AngleBetweenForwardAndTarget(const bp::Transform& self,
                                                        const bp::Transform& target,
                                                        bool onlyHorizontal) {
  bp::Vec3 toTarget = target.Position() - self.Position();
  bp::Vec3 forward = self.Forward();
  if (onlyHorizontal) {
    toTarget.y = 0.0f;
    forward.y = 0.0f;
  }
  return bp::SignedAngle(toTarget, forward, bp::axis::Up);
}

void TransformExtensions::FaceFlat(bp::Transform& self, bp::Vec3 point) {
  bp::Vec3 towards = point - self.Position();
  towards.y = 0.0f;
  // The squared length is compared, so a flat distance of 0.001 or less counts as no direction;
  // normalizing a zero vector would give NaN.
  if (glm::dot(towards, towards) > 1e-6f)
    self.SetRotation(bp::LookRotation(glm::normalize(towards)));
}

std::vector<bp::Transform*> TransformExtensions::GetFirstChildren(const bp::Transform& self) {
  // Sized for every child up front, so callers must expect null slots at the end: three children
  // with one inactive give two pointers and a null.
  std::vector<bp::Transform*> children(self.Children().size(), nullptr);
  std::size_t filled = 0;
  for (bp::Transform* child : self.Children()) {
    if (child->Object().ActiveSelf()) children[filled++] = child;
  }
  return children;
}

}  // namespace Core::Utils::tamsel
