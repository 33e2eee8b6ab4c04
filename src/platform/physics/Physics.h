#pragma once
// Game-facing physics: gravity, the layer collision matrix and scene queries.
//
// Queries see the poses of this moment (moved transforms are pushed to the world first).
// A direction of zero length, a negative radius or distance, or any non-finite input
// gives no hit. Trigger colliders are left out unless asked for.

#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/physics/PhysicsTypes.h"

namespace bp {

class Physics {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);

  // Layers `a` and `b` stop (or start again) touching: no contacts, no triggers.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // The nearest collider along the ray.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                           float maxDistance = kNoLimit,
                                           LayerMask mask = LayerMask::All(),
                                           QueryTriggers triggers = QueryTriggers::Ignore);
  // The nearest collider a sphere of `radius` meets when moved along the ray.
  static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance = kNoLimit,
                                              LayerMask mask = LayerMask::All(),
                                              QueryTriggers triggers = QueryTriggers::Ignore);
  // Every collider touching the sphere, each once. Pointers stay valid for this frame.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                              LayerMask mask = LayerMask::All(),
                                              QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace bp
