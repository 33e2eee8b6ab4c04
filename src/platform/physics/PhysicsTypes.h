#pragma once
// Plain values the physics layer hands to game code: force modes, bounds, contacts and
// query hits. Handles are weak (Ref), so a stored hit never dangles.

#include <vector>

#include "platform/engine/Object.h"
#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace bp {

class Collider;
class Rigidbody;

enum class ForceMode {
  Force,           // newtons, applied over the step
  Acceleration,    // units/s², over the step, mass ignored
  Impulse,         // newton-seconds, at once
  VelocityChange,  // units/s, at once, mass ignored
};

enum class CollisionDetection {
  Discrete,    // cheap; fast small bodies may pass through thin colliders
  Continuous,  // swept: for bullets and balls
};

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct ContactPoint {
  Vec3 point{0.0f};
  // Points away from the other collider, towards the one receiving the callback.
  Vec3 normal{0.0f};
  float separation = 0.0f;  // negative while penetrating
};

// What a collision callback receives, seen from the receiving side.
struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body, if any
  std::vector<ContactPoint> contacts;
  // Velocity of the other body relative to the receiving one.
  Vec3 relativeVelocity{0.0f};
};

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace bp
