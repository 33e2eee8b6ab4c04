/*
 * Keeps the flag and the collected bodies together, so that one call switches every part that
 * still exists.
 */
#include "characters/Ragdoll.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

void Ragdoll::OnCreate() {
  const bp::Rigidbody* own = GetComponent<bp::Rigidbody>();
  for (bp::Rigidbody* body : Owner().GetComponentsInChildren<bp::Rigidbody>(true)) {
    // The root's own body stays off the list, so switching leaves it alone.
    if (body != own) rbChildren.emplace_back(body);
  }
}

void Ragdoll::SetRagdolled(bool value) {
  ragdolled = value;
  std::vector<bp::Rigidbody*> bodies;
  for (const auto& part : rbChildren) {
    if (auto* body = part.Get()) bodies.push_back(body);
  }
  bp::SetRagdollDynamic(bodies, value);
}
