/*
 * Pushes loose bodies straight away from a point, with a force proportional to their distance: 1.5
 * m out gives 4500 newtons.
 */
#include "mechanics/LimbThrow.h"

#include "mechanics/IDestroyable.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace LimbThrow {

void ThrowFallenLimbsClear(bp::Vec3 at, bp::LayerMask limbs) {
  for (bp::Collider* limb : bp::Physics::OverlapSphere(at, kRadius, limbs)) {
    bp::Rigidbody* body = limb->AttachedRigidbody();
    if (!body) continue;
    const auto* owner = limb->Owner().GetComponentInParent<IDestroyable>();
    if (owner && owner->CanDie()) continue;
    // Must come before the force, because a kinematic body ignores forces.
    body->SetKinematic(false);
    body->AddForce((body->Position() - at) * kForcePerMetre);
  }
}

}  // namespace LimbThrow
