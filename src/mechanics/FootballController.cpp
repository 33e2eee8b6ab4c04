/*
 * Runs one ball through two states. While it is ready, a held pointer turns it, and a release
 * frees its body, gives it the launch velocity and starts a timed reset. While it is waiting,
 * input is ignored until that reset puts the ball back and makes it ready.
 */
#include "mechanics/FootballController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void FootballController::OnCreate() {
  rb = GetComponent<bp::Rigidbody>();
  startPos = GetTransform().Position();
  // Held still until kicked.
  if (auto* body = rb.Get()) body->SetKinematic(true);
}

void FootballController::OnFrame() {
  if (state != State::readyToShoot) return;
  if (bp::Input::PointerUp()) {
    state = State::waitingTheBallToLand;
    if (auto* body = rb.Get()) {
      body->SetKinematic(false);
      body->SetVelocity(GetTransform().Forward() * forceMultiplier);
    }
    // Zero stands for no earlier pointer position, so the next drag starts with no turn instead of
    // a jump.
    prevMousePosition = bp::Vec2(0.0f);
    resetting.Stop();
    resetting = StartRoutine(ResetAfterAWhile());
  } else if (bp::Input::PointerHeld()) {
    Turn();
  } else {
    return;
  }
  if (auto* marker = target.Get()) marker->GetTransform().SetPosition(LandingEstimate());
}

void FootballController::Turn() {
  const bp::Vec2 pointer = bp::Input::PointerPosition();
  const bp::Vec2 from = prevMousePosition == bp::Vec2(0.0f) ? pointer : prevMousePosition;
  deltaMousePosition = pointer - from;
  prevMousePosition = pointer;
  bp::Transform& self = GetTransform();
  const float dt = bp::Time::Delta();
  self.RotateAround(self.Position(), self.Up(), deltaMousePosition.x * dt);
  self.RotateAround(self.Position(), self.Right(), deltaMousePosition.y * dt);
}

bp::Vec3 FootballController::LandingEstimate() const {
  const bp::Transform& self = GetTransform();
  const bp::Vec3 velocity = self.Forward() * forceMultiplier;
  const bp::Vec3 position = rb ? rb->Position() : self.Position();
  bp::Vec3 flat{velocity.x, 0.0f, velocity.z};
  const float speed = glm::length(flat);
  const float gravity = -bp::Physics::Gravity().y;
  // A kick straight up has no horizontal direction to divide out, and without a downward pull
  // nothing lands.
  if (speed < 1e-5f || gravity <= 0.0f) return position;
  // The flight's horizontal reach back at the launch height; a kick aimed down lands at once.
  const float reach = std::max(0.0f, speed * 2.0f * velocity.y / gravity);
  // At 12 m/s, tilted up 45 degrees under a gravity of 9.81, the flat and upward speeds are both
  // about 8.49, so the reach is 8.49 * 2 * 8.49 / 9.81, about 14.7 metres.
  return position + flat / speed * reach;
}

void FootballController::StopTheProjectile() {
  if (auto* body = rb.Get()) {
    body->SetVelocity(bp::Vec3(0.0f));
    body->SetAngularVelocity(bp::Vec3(0.0f));
    body->SetKinematic(true);
  }
  GetTransform().SetEulerAnglesWorld(kRestingEuler);
}

bp::Routine FootballController::ResetAfterAWhile() {
  co_await bp::WaitSeconds(kResetSeconds);
  StopTheProjectile();
  GetTransform().SetPosition(startPos);
  state = State::readyToShoot;
}
