/*
 * Reads world poses from transforms, maps Bullet objects back to components and filters the pairs
 * that may collide. Each registered object carries a slot index as its Bullet user index; SlotOf
 * resolves it, and ColliderOf and the broadphase filter build on that. Cached pose reads walk the
 * hierarchy again only after the transform has changed. Slot indices are reused, so one is good
 * only until it is freed.
 */
#include "platform/physics/WorldState.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bp::physics_internal {

// A NaN in either pose makes this false, so SyncCollider, which compares before it checks for
// finite values, still reaches that check.
bool Pose::NearlyEquals(const Pose& other) const {
  constexpr float kEpsilon = 1e-5f;
  const auto near = [](Vec3 x, Vec3 y) {
    return glm::all(glm::lessThan(glm::abs(x - y), Vec3(kEpsilon)));
  };
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  return near(position, other.position) && near(scale, other.scale) &&
         std::abs(glm::dot(rotation, other.rotation)) > 1.0f - kEpsilon;
}

bool Pose::IsFinite() const {
  return bp::IsFinite(position) && bp::IsFinite(rotation) && bp::IsFinite(scale);
}

// One walk up the hierarchy gives all three (the transform's accessors walk once each);
// each parent applies its scale, rotation and offset, as its matrix would.
Pose ReadPose(const Transform& transform) {
  Pose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
  for (const Transform* parent = transform.Parent(); parent; parent = parent->Parent()) {
    // A local (1, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 becomes (12, 0, 0).
    pose.position =
        parent->LocalPosition() + parent->LocalRotation() * (parent->LocalScale() * pose.position);
    // Normalizing at each level keeps rounding errors from building up along a deep hierarchy.
    pose.rotation = glm::normalize(parent->LocalRotation() * pose.rotation);
    pose.scale = parent->LocalScale() * pose.scale;
  }
  return pose;
}

Pose ReadPose(const Collider& collider) {
  Pose pose = ReadPose(collider.GetTransform());
  if (collider.StaysUpright()) pose.rotation = IdentityRotation();
  return pose;
}

namespace {

// The result refers into the cache, so a later read through the same cache can change it. The
// finite flag belongs to the same read and must be checked after this call.
template <typename Source>
const Pose& ReadThrough(const Source& source, const Transform& transform, ReadCache& cache) {
  if (transform.ChangedSince(cache.readAt)) {
    cache.pose = ReadPose(source);
    cache.finite = cache.pose.IsFinite();
    cache.readAt = Transform::Now();
  }
  return cache.pose;
}

}  // namespace

const Pose& ReadPose(const Transform& transform, ReadCache& cache) {
  return ReadThrough(transform, transform, cache);
}

const Pose& ReadPose(const Collider& collider, ReadCache& cache) {
  return ReadThrough(collider, collider.GetTransform(), cache);
}

btTransform ShapeWorldTransform(const Collider& collider, const Pose& pose) {
  // The centre is scaled before it is rotated; the scale itself is not part of the returned
  // transform, which holds only rotation and origin.
  return ToBt(pose.position + pose.rotation * (collider.Center() * pose.scale), pose.rotation);
}

btTransform ShapeWorldTransform(const Collider& collider) {
  return ShapeWorldTransform(collider, ReadPose(collider));
}

bool AcceptFinite(Vec3 value, std::string_view what, std::string_view objectName) {
  if (IsFinite(value)) return true;
  Log::Error("Physics: refused a non-finite {} on '{}'; the body keeps its last state", what,
             objectName);
  return false;
}

const ObjectSlot* SlotOf(const std::vector<ObjectSlot>& slots, const btCollisionObject* object) {
  const int index = object->getUserIndex();
  // Bullet's user index starts at -1, so an object never given a slot yields null here.
  if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
  // This points into the vector, so it must not be kept across NewSlot, which may reallocate it.
  return &slots[static_cast<std::size_t>(index)];
}

int LayerOf(const ObjectSlot& slot) {
  if (const Collider* collider = slot.collider.Get()) return collider->Owner().Layer();
  if (const Rigidbody* body = slot.body.Get()) return body->Owner().Layer();
  return Layers::kDefault;
}

Collider* ColliderOf(const std::vector<ObjectSlot>& slots, const btCollisionObject* object,
                     int childIndex) {
  const ObjectSlot* slot = SlotOf(slots, object);
  if (!slot) return nullptr;
  if (!slot->ownedByBody) return slot->collider.Get();
  const Rigidbody* body = slot->body.Get();
  if (!body) return nullptr;
  const auto& children = body->State().children;
  if (children.empty()) return nullptr;
  // With three children, an index of -1 or 5 falls back to child 0, so a hit that names no child
  // still finds a collider.
  const bool valid = childIndex >= 0 && childIndex < static_cast<int>(children.size());
  return children[valid ? static_cast<std::size_t>(childIndex) : 0].Get();
}

namespace {

// Whether contacts with this object mean anything: it is a trigger, or a dynamic body that
// contacts push and are reported for. A body switched between the two leaves the world and
// joins it again, so its pairs are filtered afresh.
bool Reacts(const ObjectSlot& slot) {
  if (const Collider* collider = slot.collider.Get(); collider && collider->IsTrigger()) {
    return true;
  }
  const Rigidbody* body = slot.body.Get();
  return body && !body->IsKinematic();
}

}  // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
  const ObjectSlot* slotA = SlotOf(slots_, objectA);
  const ObjectSlot* slotB = SlotOf(slots_, objectB);
  if (!slotA || !slotB) return true;
  if (!slotA->mover && !slotB->mover) return false;
  // The first test keeps two slots without a body from matching each other as the same body.
  if (slotA->body && slotA->body == slotB->body) return false;
  // Kinematic limbs brushing each other or a controller: no response, nothing reported.
  if (!Reacts(*slotA) && !Reacts(*slotB)) return false;
  // Bullet keeps the pairs it has accepted, so after a matrix change FixedStep refreshes every
  // proxy to have them judged again.
  return world_.LayersCollide(LayerOf(*slotA), LayerOf(*slotB));
}

WorldState::WorldState(const PhysicsWorld& owner) : filter(owner, slots) {
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.getDispatchInfo().m_allowedCcdPenetration = 0.0001f;
}

WorldState::~WorldState() {
  // Whatever is still registered leaves before the world goes.
  for (int i = world.getNumConstraints() - 1; i >= 0; --i) {
    world.removeConstraint(world.getConstraint(i));
  }
  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = objects.size() - 1; i >= 0; --i) world.removeCollisionObject(objects[i]);
}

// Freed indices are reused last in, first out: after freeing 2 and then 5, the next slot is 5. The
// table never shrinks, so other objects' indices stay valid.
int WorldState::NewSlot(ObjectSlot slot) {
  if (!freeSlots.empty()) {
    const int index = freeSlots.back();
    freeSlots.pop_back();
    slots[static_cast<std::size_t>(index)] = std::move(slot);
    return index;
  }
  slots.push_back(std::move(slot));
  return static_cast<int>(slots.size()) - 1;
}

// A negative index means no slot and is ignored. Freeing an index twice would later hand it to two
// objects.
void WorldState::FreeSlot(int index) {
  if (index < 0) return;
  slots[static_cast<std::size_t>(index)] = ObjectSlot{};
  freeSlots.push_back(index);
}

}  // namespace bp::physics_internal
