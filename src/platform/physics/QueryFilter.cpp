/*
 * Decides which Bullet objects a query may hit and runs the closest-hit sweep on that decision.
 * The sweep first asks MayAccept about the whole object, then Accept about the exact child of each
 * reported hit. Only hits that pass Accept and the contact test shorten the sweep, so a refused
 * one cannot hide a collider farther along. The filter needs its slot table set before use and
 * must outlive the sweep, which holds it by reference.
 */
#include "platform/physics/QueryFilter.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace bp::physics_internal {
namespace {

class ClosestSweep final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  ClosestSweep(const btTransform& from, const btTransform& to, const QueryFilter& filter,
               SweepContacts contacts)
      : ClosestConvexResultCallback(from.getOrigin(), to.getOrigin()),
        filter_(filter),
        motion_(to.getOrigin() - from.getOrigin()),
        contacts_(contacts) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    // Without shape info the index is -1: ColliderOf then takes a body's first child, and ignores
    // the index for a collider with its own object.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = filter_.Accept(result.m_hitCollisionObject, child);
    // Returning the fraction unchanged keeps the sweep's range as it was, so Bullet still looks
    // behind the refused hit.
    if (!collider || Leaves(result, normalInWorld)) return m_closestHitFraction;
    hit = collider;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }

  Collider* hit = nullptr;

 private:
  // A shape already touching what it moves along or away from reports a hit at no distance;
  // sliding past a touching neighbour must not stop at it.
  bool Leaves(const btCollisionWorld::LocalConvexResult& result, bool normalInWorld) const {
    if (contacts_ != SweepContacts::OnlyApproaching) return false;
    const btVector3 normal =
        normalInWorld
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Scaling by both lengths makes this a test of angle, not speed. With motion (2, 0, 0) the
    // limit is -0.0002: a facing normal (-1, 0, 0) gives -2 and is kept, a side normal (0, 1, 0)
    // gives 0 and is skipped. Zero motion skips every hit.
    return normal.dot(motion_) >= -kGrazing * motion_.length() * normal.length();
  }

  static constexpr btScalar kGrazing = 1e-4f;
  const QueryFilter& filter_;
  btVector3 motion_;
  SweepContacts contacts_;
};

}  // namespace

bool QueryFilter::MayAccept(const btCollisionObject* object) const {
  const ObjectSlot* slot = SlotOf(*slots, object);
  if (!slot) return false;
  if (!slot->ownedByBody) return Accept(object, -1) != nullptr;
  // Judged per child here, so that a body of nothing acceptable (a controller's own limbs,
  // a masked layer) costs no narrow phase.
  const Rigidbody* body = slot->body.Get();
  // A slot whose body is gone counts no children, so the object is refused.
  const std::size_t children = body ? body->State().children.size() : 0;
  for (std::size_t i = 0; i < children; ++i) {
    if (Accept(object, static_cast<int>(i))) return true;
  }
  return false;
}

Collider* QueryFilter::Accept(const btCollisionObject* object, int childIndex) const {
  Collider* collider = ColliderOf(*slots, object, childIndex);
  if (!collider || !mask.Contains(collider->Owner().Layer())) return nullptr;
  if (triggers == QueryTriggers::Ignore && collider->IsTrigger()) return nullptr;
  if (ignoreUnder && collider->GetTransform().IsChildOf(*ignoreUnder)) return nullptr;
  return collider;
}

std::optional<RaycastHit> SweepClosest(WorldState& state, const btConvexShape& shape,
                                       const btTransform& from, const btTransform& to,
                                       const QueryFilter& filter, SweepContacts contacts) {
  ClosestSweep sweep(from, to, filter, contacts);
  state.world.convexSweepTest(&shape, from, to, sweep);
  if (!sweep.hasHit() || !sweep.hit) return std::nullopt;
  // The fraction is the share of the path covered: 0.25 of a 4 unit move is 1 unit.
  const float distance = (to.getOrigin() - from.getOrigin()).length() * sweep.m_closestHitFraction;
  return RaycastHit{sweep.hit, sweep.hit->AttachedRigidbody(), FromBt(sweep.m_hitPointWorld),
                    FromBt(sweep.m_hitNormalWorld), distance};
}

}  // namespace bp::physics_internal
