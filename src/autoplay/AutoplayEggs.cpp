// The autoplay bot's egg rounds: with an egg in hand it turns the thrower until the egg's
// way from the hand to the point under the crosshair runs through the runner's lead point,
// lifted by what the egg falls on its way.

#include <cmath>

#include "autoplay/AutoplayBot.h"
#include "characters/MainPlayer.h"
#include "mechanics/AimPoint.h"
#include "mechanics/Projectile.h"
#include "mechanics/ThrowingBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace autoplay {

namespace {

constexpr float kGravity = 9.81f;  // metres per second squared

// Yaw and pitch of a direction, in the body's Euler convention (a positive pitch looks down).
bp::Vec2 AnglesOf(bp::Vec3 direction) {
  const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
  const float pitch =
      -glm::degrees(std::atan2(direction.y, glm::length(bp::Vec2(direction.x, direction.z))));
  return {pitch, yaw};
}

}  // namespace

void AutoplayBot::AimAnEgg(ThrowingBehaviour& eggs) {
  const Projectile* egg = eggs.throwable.Get();
  bp::Transform& body = eggs.GetTransform();
  const AIPlayer* runner = NearestRunner(body.Position());
  if (!egg || !runner) return;
  const bp::Vec3 from = egg->GetTransform().Position();
  bp::Vec3 target = LeadPoint(*runner, from, kBulletSpeed);
  const float flight = glm::distance(target, from) / kBulletSpeed;
  target.y += 0.5f * kGravity * flight * flight;
  const bp::Vec3 aimed = Aim::UnderTheCrosshair(
      eggs.crosshair.Get(), eggs.middleOffset, eggs.unitsFrontOfTheCamForMiddle,
      from + body.Forward() * eggs.unitsFrontOfTheCamForMiddle);
  DrawAimError(*runner, from);
  // The camera rides on the thrower, so turning him by the angle between where the egg
  // would go and where it should go closes most of the gap each frame.
  const bp::Vec2 wanted = AnglesOf(target - from) + aimError;
  const bp::Vec2 going = AnglesOf(aimed - from);
  const bp::Vec3 euler = body.EulerAnglesWorld();
  body.SetEulerAnglesWorld({euler.x + bp::DeltaAngle(going.x, wanted.x),
                            euler.y + bp::DeltaAngle(going.y, wanted.y), 0.0f});
}

}  // namespace autoplay
