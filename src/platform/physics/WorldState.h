#pragma once
// Internal to the physics layer: the Bullet world and the tables that map its objects
// back to our components.

#include <vector>

#include "platform/physics/BulletBridge.h"

namespace bp {
class PhysicsWorld;
class Joint;
}  // namespace bp

namespace bp::physics_internal {

// Broadphase filter: a pair is considered only when one side moves by itself, one side is
// dynamic or a trigger, the sides are not parts of the same body, and the collision matrix
// lets their layers touch.
class LayerFilter final : public btOverlapFilterCallback {
 public:
  LayerFilter(const PhysicsWorld& world, const std::vector<ObjectSlot>& slots)
      : world_(world), slots_(slots) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  const PhysicsWorld& world_;
  const std::vector<ObjectSlot>& slots_;
};

// Bullet's world, opened up for the contacts its continuous collision makes: a fast body
// stopped or deflected by a swept contact may never show in the ordinary manifolds.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  const btAlignedObjectArray<btPersistentManifold*>& PredictiveManifolds() const {
    return m_predictiveManifolds;
  }
};

// The layer an object collides as: its collider's object, or its body's object.
int LayerOf(const ObjectSlot& slot);
const ObjectSlot* SlotOf(const std::vector<ObjectSlot>& slots, const btCollisionObject* object);

struct WorldState {
  explicit WorldState(const PhysicsWorld& owner);
  ~WorldState();

  int NewSlot(ObjectSlot slot);
  void FreeSlot(int index);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<ObjectSlot> slots;
  std::vector<int> freeSlots;
  LayerFilter filter;

  std::vector<Collider*> standalone;  // colliders with their own Bullet object
  std::vector<Rigidbody*> bodies;     // sorted parents first when `bodiesSorted`
  std::vector<Joint*> joints;
  bool bodiesSorted = true;
  bool matrixChanged = false;
  std::uint64_t lastJoinOrder = 0;
};

}  // namespace bp::physics_internal
