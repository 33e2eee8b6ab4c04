/*
 * Moves an upright capsule through the physics world by sweeping it and sliding along what it
 * hits. SimpleMove turns a horizontal velocity plus accumulated gravity into a displacement for
 * Move. Move then finds the end position with Slide, tests the ground there with ProbeGround, and
 * lets PlaceAt write it to both the transform and Bullet. The grounded result is kept, and decides
 * whether the next SimpleMove starts its fall from zero.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryFilter.h"

namespace bp {

using physics_internal::ToBt;

namespace {

// Bounds the sweeps of one move; whatever displacement is left after the last one is dropped.
constexpr int kSlideIterations = 4;
constexpr float kTinyMove = 1e-5f;

// What the capsule bumps into: solid colliders on layers its own layer touches, except
// those on its own object and below it.
physics_internal::QueryFilter SweepFilterFor(const CharacterController& controller) {
  PhysicsWorld& world = PhysicsWorld::Instance();
  physics_internal::QueryFilter filter{
      &world.State().slots, {}, QueryTriggers::Ignore, &controller.GetTransform()};
  for (int other = 0; other < Layers::kCount; ++other) {
    if (world.LayersCollide(controller.Owner().Layer(), other)) filter.mask.bits |= 1u << other;
  }
  return filter;
}

}  // namespace

void CharacterController::SetRadius(float radius) {
  // NaN, infinite, zero and negative sizes leave the old shape in place.
  if (!IsFinite(radius) || radius <= 0.0f) return;
  radius_ = radius;
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  if (!IsFinite(height) || height <= 0.0f) return;
  height_ = height;
  ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
  // A limit above 90 would make the cosine negative and let surfaces facing downwards count as
  // ground.
  if (IsFinite(degrees)) slopeLimit_ = std::clamp(degrees, 0.0f, 90.0f);
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(Vec3 worldScale) const {
  // A capsule has one radius, so the larger horizontal scale wins. Bullet's height excludes the
  // two caps: height 2 and radius 0.5 at scale 1 give a middle section of 1, and a height below
  // the diameter gives a sphere.
  const float radius = radius_ * std::max(worldScale.x, worldScale.z);
  return std::make_unique<btCapsuleShape>(radius,
                                          std::max(0.0f, height_ * worldScale.y - 2.0f * radius));
}

bool CharacterController::SimpleMove(Vec3 velocity) {
  if (!physics_internal::AcceptFinite(velocity, "controller velocity", Owner().Name())) {
    return grounded_;
  }
  const float delta = Time::Delta();
  // Gravity is added after this reset, so a grounded controller is still pushed down a little each
  // call and keeps meeting the floor. The caller's velocity.y is ignored.
  fallSpeed_ = grounded_ ? 0.0f : fallSpeed_;
  fallSpeed_ += PhysicsWorld::Instance().Gravity().y * delta;
  const bool grounded = Move(Vec3(velocity.x, fallSpeed_, velocity.z) * delta);
  if (grounded) fallSpeed_ = 0.0f;
  return grounded;
}

bool CharacterController::Move(Vec3 displacement) {
  if (!physics_internal::AcceptFinite(displacement, "controller move", Owner().Name())) {
    return grounded_;
  }
  const Vec3 start = GetTransform().Position();
  if (!State().registered) {
    // Not in the world (disabled): it moves, but touches nothing.
    GetTransform().SetPosition(start + displacement);
    return grounded_;
  }
  const physics_internal::QueryFilter filter = SweepFilterFor(*this);
  PhysicsWorld::Instance().SyncTransforms(filter.mask);
  Vec3 position = Slide(start, displacement, filter);
  // The transform has not moved yet, so the probe is given the end position explicitly.
  grounded_ = ProbeGround(position, filter);
  PlaceAt(position);
  const float delta = Time::Delta();
  // Derived from the distance really covered, so a blocked move reports less than was asked for; a
  // zero delta would otherwise divide by zero.
  velocity_ = delta > 0.0f ? (position - start) / delta : Vec3(0.0f);
  return grounded_;
}

Vec3 CharacterController::Slide(Vec3 from, Vec3 displacement,
                                const physics_internal::QueryFilter& filter) {
  PhysicsWorld& world = PhysicsWorld::Instance();
  const auto& shape = static_cast<const btConvexShape&>(*State().shape);
  // The sweeps follow the capsule's centre, while position tracks the transform; the offset is
  // scaled but never rotated.
  const Vec3 offset = Center() * GetTransform().LossyScale();
  const float walkable = std::cos(slopeLimit_ * kDegToRad);
  Vec3 position = from;
  Vec3 remaining = displacement;
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTinyMove; ++i) {
    const btTransform begin = ToBt(position + offset, IdentityRotation());
    const btTransform end = ToBt(position + offset + remaining, IdentityRotation());
    const auto hit = physics_internal::SweepClosest(
        world.State(), shape, begin, end, filter, physics_internal::SweepContacts::OnlyApproaching);
    if (!hit) {
      position += remaining;
      break;
    }
    const float length = glm::length(remaining);
    const Vec3 direction = remaining / length;
    // Stop a skin short of the hit, never moving backwards.
    const float advance = std::max(0.0f, hit->distance - skinWidth_);
    position += direction * advance;
    Vec3 left = remaining - direction * advance;
    const Vec3 normal = glm::normalize(hit->normal);
    // Standing on walkable ground cancels the fall instead of sliding down the slope.
    if (normal.y >= walkable && left.y < 0.0f) left.y = 0.0f;
    // Removes just the part heading into the surface: (1, 0, 1) against normal (-1, 0, 0) leaves
    // (0, 0, 1). The min leaves motion away from the surface untouched.
    remaining = left - normal * std::min(0.0f, glm::dot(left, normal));
  }
  return position;
}

bool CharacterController::ProbeGround(Vec3 at, const physics_internal::QueryFilter& filter) {
  PhysicsWorld& world = PhysicsWorld::Instance();
  const auto& shape = static_cast<const btConvexShape&>(*State().shape);
  const Vec3 centre = at + Center() * GetTransform().LossyScale();
  // Slide stops a skin short of what it hits, so the probe reaches two skins down to find a floor
  // the capsule is resting above.
  const Vec3 below = centre - Vec3(0.0f, skinWidth_ * 2.0f, 0.0f);
  const auto hit =
      physics_internal::SweepClosest(world.State(), shape, ToBt(centre, IdentityRotation()),
                                     ToBt(below, IdentityRotation()), filter);
  // With a limit of 45 degrees the normal's y must be at least about 0.707; a steeper closest hit
  // is not ground.
  return hit && hit->normal.y >= std::cos(slopeLimit_ * kDegToRad);
}

void CharacterController::PlaceAt(Vec3 position) {
  GetTransform().SetPosition(position);
  auto& state = State();
  // Recording the new pose keeps this move from looking like one made by the game when poses are
  // next compared.
  state.pose = physics_internal::ReadPose(*this, state.read);
  if (state.object) {
    state.object->setWorldTransform(physics_internal::ShapeWorldTransform(*this, state.pose));
    // Refreshes this one object's broadphase box, so later queries find it at its new place
    // without waiting for a step.
    PhysicsWorld::Instance().State().world.updateSingleAabb(state.object.get());
  }
}

}  // namespace bp
