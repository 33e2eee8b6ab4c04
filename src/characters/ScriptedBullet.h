#pragma once
// An AI shooter's bullet whose outcome was planned before it flew: a killing bullet kills
// the first character it reaches, any other one flies past. A shield in its way stops
// either. It flies straight at a fixed speed, testing the way ahead every frame, and goes
// when it hits or after a short life.
//
// Stands in for the scripted bullet thrower of the rifle family until that lands; the AI
// shooter reaches it only through FireScriptedShot.

#include "platform/engine/Component.h"

class ScriptedBullet final : public bp::Component {
 public:
  static constexpr float kSpeed = 40.0f;  // metres per second
  static constexpr float kLifeSeconds = 2.0f;

  void OnFrame() override;

  bp::Vec3 direction{0.0f, 0.0f, 1.0f};
  bool canKill = true;

 private:
  float age = 0.0f;
};

// What a planned shot does at its target.
enum class ShotKind {
  Kill,        // straight at the target
  Miss,        // passes beside the target by the offset
  DodgedOver,  // skims over a jumping main player
  DodgedUnder  // skims under a rolling one
};

// Fires one planned bullet at `target` (a character's feet), from just in front of it the
// way the thrower places its bullets; returns the bullet object.
bp::GameObject& FireScriptedShot(bp::Scene& scene, ShotKind kind, bp::Vec3 target,
                                 bp::Vec3 offset = bp::Vec3(0.0f));
