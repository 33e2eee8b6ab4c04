#pragma once
// Internal to the physics layer: which colliders a query or a sweep may hit, and the
// closest-hit sweep shared by queries and the character controller.

#include <optional>

#include "platform/engine/Layers.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/WorldState.h"

namespace bp::physics_internal {

struct QueryFilter {
  const std::vector<ObjectSlot>* slots = nullptr;
  LayerMask mask = LayerMask::All();
  QueryTriggers triggers = QueryTriggers::Ignore;
  // Colliders on this transform or under it are skipped (a controller's own body).
  const Transform* ignoreUnder = nullptr;

  // Whether the Bullet object holds an acceptable collider (for a body: any of its children).
  bool MayAccept(const btCollisionObject* object) const;
  // The collider hit on `object`, when acceptable.
  Collider* Accept(const btCollisionObject* object, int childIndex) const;
};

enum class SweepContacts {
  All,
  // Hits whose surface the motion grazes or leaves are skipped (a slide along a neighbour).
  OnlyApproaching,
};

// The first acceptable hit of `shape` moved from `from` to `to` (same rotation).
std::optional<RaycastHit> SweepClosest(WorldState& state, const btConvexShape& shape,
                                       const btTransform& from, const btTransform& to,
                                       const QueryFilter& filter,
                                       SweepContacts contacts = SweepContacts::All);

}  // namespace bp::physics_internal
