#pragma once
// A kick on its own, for a ball that needs no round round it: a drag turns the ball, a
// marker shows where it will come down, a release sends it off, and five seconds later it
// is back where it started, ready again.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace bp {
class Rigidbody;
}

class FootballController final : public bp::Component {
 public:
  enum class State { readyToShoot = 0, waitingTheBallToLand = 1 };

  static constexpr float kResetSeconds = 5.0f;
  // Where a reset ball faces: tilted up by half a right angle, along +X.
  static constexpr bp::Vec3 kRestingEuler{-45.0f, 90.0f, 0.0f};

  void OnCreate() override;
  void OnFrame() override;

  // Stops the ball dead, facing its resting way.
  void StopTheProjectile();

  // Where a kick from here would come down, on the level of the ball.
  bp::Vec3 LandingEstimate() const;

  bp::Ref<bp::GameObject> target;
  float forceMultiplier = 12.0f;  // launch speed, metres per second
  bp::Vec2 deltaMousePosition{0.0f};
  bp::Vec2 prevMousePosition{0.0f};
  bp::Ref<bp::Rigidbody> rb;
  bp::Vec3 startPos{0.0f};
  State state = State::readyToShoot;

 private:
  void Turn();
  bp::Routine ResetAfterAWhile();

  bp::RoutineHandle resetting;
};
