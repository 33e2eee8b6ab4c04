#pragma once
// Internal to the physics layer: conversions between our math and Bullet's, and the
// per-component Bullet state. Game code never includes this (it drags Bullet in).

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/math/Math.h"

namespace bp {
class Transform;
class Collider;
class Rigidbody;
}  // namespace bp

namespace bp::physics_internal {

inline btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

// A world pose with scale, as read from a transform; compared to notice game-side moves.
struct Pose {
  Vec3 position{0.0f};
  Quat rotation = IdentityRotation();
  Vec3 scale{1.0f};

  bool NearlyEquals(const Pose& other) const;
  bool IsFinite() const;
};

// The pose of a transform, and of a collider (upright when it asks to be).
Pose ReadPose(const Transform& transform);
Pose ReadPose(const Collider& collider);

// The last pose read of one transform and the clock's tick when it was read: an unmoved
// transform gives the same pose back without walking its parents' maths again.
struct ReadCache {
  Pose pose;
  bool finite = true;
  std::uint64_t readAt = 0;  // no transform changed at tick 0: the first read always reads
};
const Pose& ReadPose(const Transform& transform, ReadCache& cache);
const Pose& ReadPose(const Collider& collider, ReadCache& cache);

// Where a collider's shape sits in the world: its pose moved by the scaled centre.
btTransform ShapeWorldTransform(const Collider& collider, const Pose& pose);
btTransform ShapeWorldTransform(const Collider& collider);

// What one Bullet collision object stands for. Its index is the object's user index, so
// contacts and query hits map back to typed handles without a void* back-pointer.
struct ObjectSlot {
  Ref<Collider> collider;    // a collider with its own Bullet object
  Ref<Rigidbody> body;       // the body owning the object (or the collider's body)
  bool ownedByBody = false;  // the Bullet object is the body's compound
  bool mover = false;        // moves by itself: a body or a character controller
};

struct ColliderState {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // when not part of a body's compound
  Ref<Rigidbody> body;                        // the body it belongs to, if any
  Pose pose;                                  // last pose pushed to Bullet
  ReadCache read;
  int slot = -1;
  bool registered = false;
  // When it joined this world, counting from 1; names its contact pairs and orders them.
  std::uint64_t joinOrder = 0;
};

struct RigidbodyState {
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Ref<Collider>> children;  // in compound child order
  Pose written;                         // last pose written to the transform
  ReadCache read;
  Vec3 lastKinematicPosition{0.0f};
  Vec3 velocityBeforeStep{0.0f};  // contacts report how fast things met, not the rebound
  int slot = -1;
  int depth = 0;  // in the hierarchy, so parents are written before children
};

// Logs an error naming the object and returns false when a value is NaN or infinite.
bool AcceptFinite(Vec3 value, std::string_view what, std::string_view objectName);

// The collider a contact or hit on `object` means; `childIndex` picks a compound child.
Collider* ColliderOf(const std::vector<ObjectSlot>& slots, const btCollisionObject* object,
                     int childIndex);

}  // namespace bp::physics_internal
