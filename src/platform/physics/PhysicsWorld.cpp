/*
 * Keeps the Bullet world in line with the registered colliders, bodies and joints. Attach gives a
 * collider its shape and either adds it to a body's compound or makes it a Bullet object of its
 * own; Detach undoes both, and a refresh is one after the other. Adding or removing a body moves
 * the affected colliders through the same pair, so they always end up with the nearest body that
 * is in the world. Joints wait in a list until RebuildJoints finds both their bodies present.
 * Bullet holds plain pointers to shapes, objects and constraints owned here, so each is taken out
 * of the world before it is freed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joints.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldState.h"

namespace bp {

using physics_internal::FromBt;
using physics_internal::ObjectSlot;
using physics_internal::ToBt;

namespace {

// Starts at the collider's own object and walks up. A Rigidbody without a Bullet body is passed
// over, which lets RemoveBody find the next one further up.
Rigidbody* BodyFor(const Collider& collider) {
  for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
    Rigidbody* body = t->Object().GetComponent<Rigidbody>();
    if (body && body->State().body) return body;
  }
  return nullptr;
}

int DepthOf(const Transform& transform) {
  int depth = 0;
  for (const Transform* t = transform.Parent(); t; t = t->Parent()) ++depth;
  return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : state_(std::make_unique<physics_internal::WorldState>(*this)),
      contacts_(std::make_unique<ContactTracker>()) {
  // All bits set: every layer touches every other until told otherwise.
  collides_.fill(0xFFFFFFFFu);
  state_->world.setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Instance() {
  Engine& engine = Engine::Get();
  if (PhysicsWorld* world = engine.Service<PhysicsWorld>()) return *world;
  return engine.AddService<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  if (!physics_internal::AcceptFinite(gravity, "gravity", "world")) return;
  gravity_ = gravity;
  state_->world.setGravity(ToBt(gravity));
  for (Rigidbody* body : state_->bodies) body->ApplyMotionSettings();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  BP_ASSERT(a >= 0 && a < Layers::kCount && b >= 0 && b < Layers::kCount, "layer in 0..31");
  // Row `a` holds one bit per layer. Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5,
  // which keeps the matrix symmetric.
  const auto set = [ignore](std::uint32_t& row, int bit) {
    row = ignore ? row & ~(1u << bit) : row | (1u << bit);
  };
  set(collides_[static_cast<std::size_t>(a)], b);
  set(collides_[static_cast<std::size_t>(b)], a);
  state_->matrixChanged = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return !LayersCollide(a, b);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // An unknown layer touches nothing, so GetIgnoreLayerCollision reports it as ignored. The test
  // also keeps the index and the shift below in range.
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
  return (collides_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.State().registered) return;
  collider.State().registered = true;
  collider.State().joinOrder = ++state_->lastJoinOrder;
  Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (!collider.State().registered) return;
  Detach(collider);
  collider.State().registered = false;
  contacts_->Forget(collider);
}

// Unlike a remove and add, this keeps the join order and does not end the collider's contact
// pairs.
void PhysicsWorld::RefreshCollider(Collider& collider) {
  if (!collider.State().registered) return;
  Detach(collider);
  Attach(collider);
}

void PhysicsWorld::Attach(Collider& collider) {
  auto& state = collider.State();
  const physics_internal::Pose pose = physics_internal::ReadPose(collider);
  state.pose = pose;
  // A mirrored object has negative scale; the shape needs positive sizes.
  state.shape = collider.MakeShape(glm::abs(pose.scale));
  Rigidbody* body = collider.MovesItself() ? nullptr : BodyFor(collider);
  state.body = body;
  if (body && collider.CanJoinBody()) {
    auto& bodyState = body->State();
    // Against where the body stands now, not where Bullet last had it: a body moved since
    // the last step would carry the shape that much off its centre.
    const Transform& at = body->GetTransform();
    // The shape's pose seen from the body: with an unrotated body at (5, 0, 0) and the shape at
    // (5, 1, 0), the offset is (0, 1, 0).
    const btTransform local = ToBt(at.Position(), at.Rotation()).inverse() *
                              physics_internal::ShapeWorldTransform(collider);
    // The compound and `children` grow together, so a collider's index is the same in both; Detach
    // relies on it.
    bodyState.compound->addChildShape(local, state.shape.get());
    bodyState.children.emplace_back(&collider);
    body->ApplySettings();
    // The body's cached pairs hold collision data made for the old set of children, so it is
    // dropped; the box below is then refitted to the new compound.
    state_->world.getPairCache()->cleanProxyFromPairs(bodyState.body->getBroadphaseHandle(),
                                                      &state_->dispatcher);
    state_->world.updateSingleAabb(bodyState.body.get());
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(state.shape.get());
  object->setWorldTransform(physics_internal::ShapeWorldTransform(collider));
  // A trigger under a body gets here too: it does not join the compound but still moves with the
  // body, so it is kinematic, not static.
  const bool mover = collider.MovesItself() || body != nullptr;
  int flags = mover ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  // Bullet skips a pair when neither object is active, so these stay awake to keep touching
  // sleeping bodies.
  if (mover || collider.IsTrigger()) object->forceActivationState(DISABLE_DEACTIVATION);
  state.slot = state_->NewSlot(ObjectSlot{&collider, body, false, mover});
  object->setUserIndex(state.slot);
  state_->world.addCollisionObject(object.get(), -1, -1);
  state.object = std::move(object);
  state_->standalone.push_back(&collider);
}

void PhysicsWorld::Detach(Collider& collider) {
  auto& state = collider.State();
  Rigidbody* body = state.body.Get();
  // No object of its own but a body means the collider sits in that body's compound. A trigger
  // under a body has both and is handled further down.
  if (!state.object && body) {
    auto& bodyState = body->State();
    auto& children = bodyState.children;
    const auto found = std::find(children.begin(), children.end(), &collider);
    if (found != children.end()) {
      // Bullet fills the gap with the last child; the list mirrors it.
      const auto index = static_cast<int>(found - children.begin());
      // With children A, B, C, D, removing B leaves A, D, C in both lists.
      bodyState.compound->removeChildShapeByIndex(index);
      *found = children.back();
      children.pop_back();
      body->ApplySettings();
      state_->world.getPairCache()->cleanProxyFromPairs(bodyState.body->getBroadphaseHandle(),
                                                        &state_->dispatcher);
      state_->world.updateSingleAabb(bodyState.body.get());
    }
  }
  if (state.object) {
    state_->world.removeCollisionObject(state.object.get());
    state.object.reset();
    state_->FreeSlot(state.slot);
    state.slot = -1;
    std::erase(state_->standalone, &collider);
  }
  state.body.Reset();
  // Freed last, since the compound or the object pointed to it until now.
  state.shape.reset();
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  auto& state = body.State();
  if (state.body) return;
  const Transform& transform = body.GetTransform();
  state.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), nullptr, state.compound.get());
  state.body = std::make_unique<btRigidBody>(info);
  state.body->setWorldTransform(ToBt(transform.Position(), transform.Rotation()));
  // Otherwise the interpolated pose would start at the origin, where the construction info puts it
  // by default.
  state.body->setInterpolationWorldTransform(state.body->getWorldTransform());
  state.slot = state_->NewSlot(ObjectSlot{nullptr, &body, true, true});
  state.body->setUserIndex(state.slot);
  state.depth = DepthOf(transform);
  state.written = physics_internal::ReadPose(transform, state.read);
  state.lastKinematicPosition = transform.Position();
  body.ApplySettings();
  state_->world.addRigidBody(state.body.get(), -1, -1);
  state_->bodies.push_back(&body);
  state_->bodiesSorted = false;
  // Needs `state.body` set, or BodyFor would not see the new body.
  AdoptColliders(body);
  // RemoveBody saves these, so a body that leaves and comes back goes on at its old speed.
  state.body->setLinearVelocity(ToBt(body.pendingVelocity_));
  state.body->setAngularVelocity(ToBt(body.pendingAngularVelocity_));
}

void PhysicsWorld::AdoptColliders(Rigidbody& body) {
  for (Collider* collider : body.Owner().GetComponentsInChildren<Collider>(true)) {
    // Compares the nearest body now with the one recorded at Attach. A collider below another body
    // nearer to it stays there.
    if (collider->State().registered && BodyFor(*collider) != collider->State().body.Get()) {
      RefreshCollider(*collider);
    }
  }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  auto& state = body.State();
  if (!state.body) return;
  body.pendingVelocity_ = body.Velocity();
  body.pendingAngularVelocity_ = body.AngularVelocity();
  // Its colliders fall back to a body further up, or become static.
  std::vector<Collider*> members;
  // Collected first, because Detach edits both `children` and `standalone`.
  for (const Ref<Collider>& child : state.children) {
    if (Collider* collider = child.Get()) members.push_back(collider);
  }
  // Triggers under the body are not in its compound, so they are found by their recorded body.
  for (Collider* collider : state_->standalone) {
    if (collider->State().body == &body) members.push_back(collider);
  }
  for (Collider* collider : members) Detach(*collider);
  // A constraint refers to both bodies, so it must go before either does. The joint stays listed
  // and can be built again later.
  for (Joint* joint : state_->joints) {
    if (joint->IsBuilt() && (&joint->Owner() == &body.Owner() || joint->ConnectedBody() == &body)) {
      state_->world.removeConstraint(joint->Constraint());
      joint->Release();
    }
  }
  state_->world.removeRigidBody(state.body.get());
  std::erase(state_->bodies, &body);
  state_->FreeSlot(state.slot);
  state.slot = -1;
  state.children.clear();
  state.body.reset();
  state.compound.reset();
  // `state.body` is empty by now, so BodyFor no longer picks this body.
  for (Collider* collider : members) Attach(*collider);
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
  btRigidBody* bullet = body.State().body.get();
  if (!bullet) return;
  // Bullet reads the flags while adding a body, for example to give gravity only to dynamic ones,
  // so the settings change while it is out.
  state_->world.removeRigidBody(bullet);
  body.ApplySettings();
  state_->world.addRigidBody(bullet, -1, -1);
}

void PhysicsWorld::AddJoint(Joint& joint) {
  if (std::find(state_->joints.begin(), state_->joints.end(), &joint) == state_->joints.end()) {
    state_->joints.push_back(&joint);
  }
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
  if (joint.IsBuilt()) state_->world.removeConstraint(joint.Constraint());
  joint.Release();
  std::erase(state_->joints, &joint);
}

void PhysicsWorld::RebuildJoints() {
  for (Joint* joint : state_->joints) {
    if (joint->IsBuilt()) continue;
    Rigidbody* self = joint->GetComponent<Rigidbody>();
    Rigidbody* connected = joint->ConnectedBody();
    // A joint still missing a body is left unbuilt and tried again on the next call.
    if (!self || !connected || !self->State().body || !connected->State().body) continue;
    joint->Build(*self->State().body, *connected->State().body);
    // `true` turns off collisions between the two linked bodies.
    state_->world.addConstraint(joint->Constraint(), true);
  }
}

}  // namespace bp
