/*
 * Makes an egg from the template at this object's position; without a template there is none to
 * give.
 */
#include "mechanics/ThrowableResource.h"

#include "mechanics/Projectile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

Projectile* ThrowableResource::GetThrowable() {
  if (!throwableTemplate) return nullptr;
  bp::GameObject& egg = bp::Instantiate(throwableTemplate, GetTransform().Position());
  return egg.GetComponent<Projectile>();
}
