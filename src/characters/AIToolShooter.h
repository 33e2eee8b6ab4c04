#pragma once
// The AI player as the shooter of a ball or egg round: it really aims the round's tool at
// one target after another, steadier the longer it has been shooting, and physics decides
// whether the shot hits. What follows each shot is the kicker's or the thrower's own.

#include "characters/AIShooterRole.h"
#include "platform/math/Math.h"

struct AIShooterData;
class BasePlayer;
class IShootable;

class AIToolShooter : public AIShooterRole {
 public:
  AIToolShooter(BasePlayer& body, AIShooterData& data) : body(body), data(data) {}

  bool HasItsTool() const override;
  // Until no one is left to aim at.
  bp::Routine Shoot() override;

  // Metres above a target's feet that a tool is aimed at.
  static constexpr float kAimHeight = 0.75f;
  // Seconds before the shot from which the aim drops its height offset.
  static constexpr float kSteadyAimSeconds = 2.0f;

 protected:
  // Right after the tool has been shot.
  virtual bp::Routine AfterTheShot() = 0;

 private:
  // Turns to a new target and sets the aim's pace for it; returns the aim's height offset,
  // the higher the nearer the target is to the start.
  bp::Vec3 BeginAimingAt(BasePlayer& target);
  void AimAt(IShootable& tool, const BasePlayer& target, bp::Vec3 offset);
  float AimErrorNow(bp::Vec3 offset) const;

  BasePlayer& body;
  AIShooterData& data;
};
