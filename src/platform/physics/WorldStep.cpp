// The step: push game-side moves to Bullet, step once, pull the bodies' poses back, then
// turn the narrow phase's manifolds into contact pairs and dispatch them.
#include <algorithm>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace bp {

using physics_internal::FromBt;
using physics_internal::Pose;
using physics_internal::ReadPose;
using physics_internal::ToBt;

namespace {

// Triggers count as touched when the shapes overlap. Solid contacts count as soon as the
// solver acts on them: any manifold point (Bullet keeps them within its breaking
// threshold), and every swept contact, made only for a body that reaches it this step.

bool IsDynamic(const Collider& collider) {
  const Rigidbody* body = collider.AttachedRigidbody();
  return body && !body->IsKinematic();
}

Vec3 VelocityOf(const Collider& collider) {
  const Rigidbody* body = collider.AttachedRigidbody();
  return body ? body->State().velocityBeforeStep : Vec3(0.0f);
}

// Whether a query on `mask` can find the body: by its own layer or one of its colliders'.
bool SeenThrough(const Rigidbody& body, LayerMask mask) {
  if (mask.Contains(body.Owner().Layer())) return true;
  for (const Ref<Collider>& child : body.State().children) {
    if (child && mask.Contains(child->Owner().Layer())) return true;
  }
  return false;
}

// A game-side pose that is not finite is put back to what Bullet holds.
void RestoreTransform(Transform& transform, const btTransform& sane) {
  Log::Error("Physics: '{}' was moved to a non-finite pose; it keeps its last sane pose",
             transform.Object().Name());
  transform.SetPositionAndRotation(FromBt(sane.getOrigin()), FromBt(sane.getRotation()));
}

}  // namespace

void PhysicsWorld::FixedStep(float step) {
  if (state_->matrixChanged) {
    state_->matrixChanged = false;
    btCollisionObjectArray& objects = state_->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) state_->world.refreshBroadphaseProxy(objects[i]);
  }
  RebuildJoints();
  SyncColliders(LayerMask::All());
  SyncBodiesIn(step, LayerMask::All());
  state_->world.stepSimulation(step, 0);
  SyncBodiesOut();
  contacts_->Update(GatherContacts());
  contacts_->Dispatch();
}

void PhysicsWorld::SyncTransforms(LayerMask mask) {
  SyncColliders(mask);
  SyncBodiesIn(0.0f, mask);
}

void PhysicsWorld::SyncColliders(LayerMask mask) {
  // A changed scale rebuilds the collider, which takes it out of the list and puts it back
  // last: the next one then stands at the same index, and the rebuilt one comes round
  // again at the end with nothing left to push.
  const auto& standalone = state_->standalone;
  std::size_t i = 0;
  while (i < standalone.size()) {
    Collider& collider = *standalone[i];
    const bool rebuilt = mask.Contains(collider.Owner().Layer()) && SyncCollider(collider);
    if (!rebuilt || i >= standalone.size() || standalone[i] == &collider) ++i;
  }
}

bool PhysicsWorld::SyncCollider(Collider& collider) {
  auto& state = collider.State();
  const Pose& pose = ReadPose(collider, state.read);
  if (pose.NearlyEquals(state.pose)) return false;
  if (!state.read.finite) {
    RestoreTransform(collider.GetTransform(), state.object->getWorldTransform());
    return false;
  }
  if (glm::any(glm::greaterThan(glm::abs(pose.scale - state.pose.scale), Vec3(1e-5f)))) {
    RefreshCollider(collider);
    return true;
  }
  state.pose = pose;
  state.object->setWorldTransform(physics_internal::ShapeWorldTransform(collider, pose));
  state_->world.updateSingleAabb(state.object.get());
  return false;
}

void PhysicsWorld::SyncBodiesIn(float step, LayerMask mask) {
  for (Rigidbody* body : state_->bodies) {
    auto& state = body->State();
    Transform& transform = body->GetTransform();
    // Between steps only moves matter, and an unmoved body is where Bullet has it: every
    // read of it ended with Bullet taking the pose read, or holding one near enough.
    if (step == 0.0f && !transform.ChangedSince(state.read.readAt)) continue;
    if (!SeenThrough(*body, mask)) continue;
    const Pose& pose = ReadPose(transform, state.read);
    if (!state.read.finite) {
      RestoreTransform(transform, state.body->getWorldTransform());
      continue;
    }
    state.velocityBeforeStep = FromBt(state.body->getLinearVelocity());
    if (body->IsKinematic() && step > 0.0f) {
      state.body->setLinearVelocity(ToBt((pose.position - state.lastKinematicPosition) / step));
      state.lastKinematicPosition = pose.position;
    }
    if (pose.NearlyEquals(state.written)) continue;
    // Moved by game code (or by animation, when kinematic): Bullet takes the new pose.
    // The interpolation pose too: Bullet sweeps a fast body's bounds from it, and a stale
    // one would stretch them across the whole jump.
    state.body->setWorldTransform(ToBt(pose.position, pose.rotation));
    state.body->setInterpolationWorldTransform(state.body->getWorldTransform());
    if (!body->IsKinematic()) state.body->activate(true);
    state.written = pose;
    state_->world.updateSingleAabb(state.body.get());
  }
}

void PhysicsWorld::SyncBodiesOut() {
  if (!state_->bodiesSorted) {
    // Parents first, so a child's world pose is set under its parent's new pose.
    std::stable_sort(
        state_->bodies.begin(), state_->bodies.end(),
        [](const Rigidbody* a, const Rigidbody* b) { return a->State().depth < b->State().depth; });
    state_->bodiesSorted = true;
  }
  for (Rigidbody* body : state_->bodies) {
    auto& state = body->State();
    if (body->IsKinematic() || !state.body->isActive()) continue;
    const btTransform& world = state.body->getWorldTransform();
    Transform& transform = body->GetTransform();
    transform.SetPositionAndRotation(FromBt(world.getOrigin()), FromBt(world.getRotation()));
    state.written = ReadPose(transform, state.read);
  }
}

std::vector<ContactPair> PhysicsWorld::GatherContacts() const {
  std::vector<ContactPair> touching;
  const btCollisionDispatcher& dispatcher = state_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    AddPair(touching, *dispatcher.getManifoldByIndexInternal(i), false);
  }
  const auto& predictive = state_->world.PredictiveManifolds();
  for (int i = 0; i < predictive.size(); ++i) {
    AddPair(touching, *predictive[i], true);
  }
  return touching;
}

void PhysicsWorld::AddPair(std::vector<ContactPair>& touching, const btPersistentManifold& manifold,
                           bool swept) const {
  const int count = manifold.getNumContacts();
  if (count == 0) return;
  const btManifoldPoint& first = manifold.getContactPoint(0);
  Collider* a = physics_internal::ColliderOf(state_->slots, manifold.getBody0(), first.m_index0);
  Collider* b = physics_internal::ColliderOf(state_->slots, manifold.getBody1(), first.m_index1);
  if (!a || !b || a == b) return;
  ContactPair pair{
      a, b, a->State().joinOrder, b->State().joinOrder, a->IsTrigger() || b->IsTrigger(), {}, {}};
  // Collisions are reported when something dynamic takes part; triggers always.
  if (!pair.trigger && !IsDynamic(*a) && !IsDynamic(*b)) return;
  const float touchDistance = pair.trigger ? 0.0f
                              : swept      ? std::numeric_limits<float>::infinity()
                                           : manifold.getContactBreakingThreshold();
  for (int p = 0; p < count; ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    if (point.getDistance() > touchDistance) continue;
    // Bullet's normal on B points from B towards A.
    pair.contacts.push_back(
        {FromBt(point.getPositionWorldOnB()), FromBt(point.m_normalWorldOnB), point.getDistance()});
  }
  if (pair.contacts.empty()) return;
  if (pair.trigger) pair.contacts.clear();
  pair.velocityOfBRelativeToA = VelocityOf(*b) - VelocityOf(*a);
  touching.push_back(std::move(pair));
}

}  // namespace bp
