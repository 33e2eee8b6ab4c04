#pragma once
// An AI shooter's bullets, whose outcome was planned before they fly: the rifles' own
// bullet, placed just in front of the target and pushed at it or past it the way the
// main player's scripted thrower does. Only a killing shot can kill.

#include "platform/math/Math.h"

class Projectile;

// What a planned shot does at its target.
enum class ShotKind {
  Kill,        // straight at the target
  Miss,        // passes beside the target by the offset
  DodgedOver,  // skims over a jumping main player
  DodgedUnder  // skims under a rolling one
};

// Newtons that launch a scripted bullet, as a rifle launches its own.
inline constexpr float kScriptedShotForce = 5000.0f;

// Fires one planned bullet at `target` (a character's feet). Null, with a warning, when the
// scene holds no rifle to take the bullet from.
Projectile* FireScriptedShot(ShotKind kind, bp::Vec3 target, bp::Vec3 offset = bp::Vec3(0.0f));
