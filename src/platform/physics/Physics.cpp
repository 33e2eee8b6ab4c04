/*
 * Answers scene queries against the Bullet world and forwards gravity and layer settings to
 * PhysicsWorld. Each query refuses bad input first, then has FilterFor sync moved transforms and
 * build the filter, and only then runs the test. Bullet reports collision objects, which may hold
 * several colliders, so the ray and overlap callbacks ask the filter twice: MayAccept for the
 * whole object before the exact test, then Accept for the part that was hit, to find its collider.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/Rigidbody.h"

namespace bp {

using physics_internal::FromBt;
using physics_internal::QueryFilter;
using physics_internal::ToBt;

namespace {

// Far enough for any level, near enough for Bullet's float ray tests.
constexpr float kFarthest = 100000.0f;

// Infinity passes as a distance because the callers cap it at kFarthest.
bool UsableRay(Vec3 origin, Vec3 direction, float maxDistance) {
  return IsFinite(origin) && IsFinite(direction) && glm::length(direction) > 1e-6f &&
         !std::isnan(maxDistance) && maxDistance > 0.0f;
}

// The filter points into the world's slots, and the ray and overlap callbacks keep only a
// reference to it, so each query holds it in a local that outlives the test.
QueryFilter FilterFor(PhysicsWorld& world, LayerMask mask, QueryTriggers triggers) {
  world.SyncTransforms(mask);
  return QueryFilter{&world.State().slots, mask, triggers, nullptr};
}

class ClosestRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestRayResultCallback(from, to), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    // Bullet passes the child index of a compound in m_triangleIndex; a plain shape has no local
    // info, hence -1.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = filter_.Accept(result.m_collisionObject, child);
    // Returning the current closest fraction leaves the ray unclipped, so a refused collider does
    // not hide one behind it.
    if (!collider) return m_closestHitFraction;
    // Bullet reports only hits no farther than the closest so far, so the last one accepted is the
    // nearest.
    hit = collider;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }

  Collider* hit = nullptr;

 private:
  const QueryFilter& filter_;
};

class Overlaps final : public btCollisionWorld::ContactResultCallback {
 public:
  Overlaps(const btCollisionObject& probe, const QueryFilter& filter)
      : probe_(probe), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                           int firstIndex, const btCollisionObjectWrapper* second, int,
                           int secondIndex) override {
    // Bullet can report points that are still a small gap apart; only a distance of zero or less
    // counts as touching.
    if (point.getDistance() > 0.0f) return 0.0f;
    // The probe may come on either side of the pair, so the other side supplies both the object
    // and the child index.
    const bool probeFirst = first->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = probeFirst ? second : first;
    Collider* collider =
        filter_.Accept(other->getCollisionObject(), probeFirst ? secondIndex : firstIndex);
    if (collider && std::find(found.begin(), found.end(), collider) == found.end()) {
      found.push_back(collider);
    }
    return 0.0f;
  }

  std::vector<Collider*> found;

 private:
  const btCollisionObject& probe_;
  const QueryFilter& filter_;
};

}  // namespace

Vec3 Physics::Gravity() {
  return PhysicsWorld::Instance().Gravity();
}

void Physics::SetGravity(Vec3 gravity) {
  PhysicsWorld::Instance().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Instance().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  return PhysicsWorld::Instance().GetIgnoreLayerCollision(a, b);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask mask, QueryTriggers triggers) {
  if (!UsableRay(origin, direction, maxDistance)) return std::nullopt;
  PhysicsWorld& world = PhysicsWorld::Instance();
  const QueryFilter filter = FilterFor(world, mask, triggers);
  const float length = std::min(maxDistance, kFarthest);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + glm::normalize(direction) * length);
  ClosestRay ray(from, to, filter);
  world.State().world.rayTest(from, to, ray);
  if (!ray.hasHit() || !ray.hit) return std::nullopt;
  // The fraction is of the capped length: with no limit given, 100000 * 0.0001 is a distance of
  // 10.
  return RaycastHit{ray.hit, ray.hit->AttachedRigidbody(), FromBt(ray.m_hitPointWorld),
                    FromBt(ray.m_hitNormalWorld.normalized()), length * ray.m_closestHitFraction};
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance, LayerMask mask,
                                              QueryTriggers triggers) {
  if (!UsableRay(origin, direction, maxDistance) || !IsFinite(radius) || radius < 0.0f) {
    return std::nullopt;
  }
  PhysicsWorld& world = PhysicsWorld::Instance();
  const QueryFilter filter = FilterFor(world, mask, triggers);
  const float length = std::min(maxDistance, kFarthest);
  // A radius of 0 is accepted and raised to 0.0001, so the swept shape keeps some size.
  const btSphereShape sphere(std::max(radius, 0.0001f));
  const btTransform from = ToBt(origin, IdentityRotation());
  const btTransform to = ToBt(origin + glm::normalize(direction) * length, IdentityRotation());
  return physics_internal::SweepClosest(world.State(), sphere, from, to, filter);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
  if (!IsFinite(center) || !IsFinite(radius) || radius < 0.0f) return {};
  PhysicsWorld& world = PhysicsWorld::Instance();
  const QueryFilter filter = FilterFor(world, mask, triggers);
  btSphereShape sphere(std::max(radius, 0.0001f));
  // The probe is not added to the world. It only points at the sphere, which is declared first and
  // so outlives it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBt(center, IdentityRotation()));
  Overlaps overlaps(probe, filter);
  world.State().world.contactTest(&probe, overlaps);
  return overlaps.found;
}

}  // namespace bp
