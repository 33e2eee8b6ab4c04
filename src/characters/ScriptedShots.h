#pragma once
// An AI shooter's bullets, whose outcome was planned before they fly: each leaves the
// muzzle of the gun in the shooter's hands and flies through the point its plan names at
// the target, and on past it. Only a killing shot can kill, and only its target: others on
// its way, and their shields, are passed by.

#include "platform/engine/Object.h"
#include "platform/math/Math.h"

namespace bp {
class GameObject;
}
class Projectile;
class Rifle;

// What a planned shot does at its target.
enum class ShotKind {
  Kill,        // straight at the target
  Miss,        // passes beside the target by the offset
  DodgedOver,  // low, under a jumping main player
  DodgedUnder  // high, over a rolling one
};

struct PlannedShot {
  ShotKind kind = ShotKind::Kill;
  bp::Vec3 target{0.0f};           // metres, the target's feet
  bp::Vec3 offset{0.0f};           // metres aside that a miss passes
  bp::Vec3 targetVelocity{0.0f};   // metres per second: the target is led by it
  bp::Ref<bp::GameObject> victim;  // the only one a killing shot may harm
};

// Newtons that launch a scripted bullet, as a rifle launches its own.
inline constexpr float kScriptedShotForce = 5000.0f;

// Where the bullet of `shot` passes its target, before any lead.
bp::Vec3 PlannedPoint(const PlannedShot& shot);

// Turns `gun`'s muzzle to the planned point, led for the flight, and fires through it. Null
// when the gun cannot fire.
Projectile* FireScriptedShot(Rifle& gun, const PlannedShot& shot);
