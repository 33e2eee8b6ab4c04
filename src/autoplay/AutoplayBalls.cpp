// The autoplay bot's ball rounds: it leads the runner nearest the ball by the ball's flight,
// turns the ball view towards it (with the shot's seeded yaw error) and lifts the ball just
// enough to meet it at the chest.

#include "autoplay/AutoplayBot.h"
#include "characters/AIPlayer.h"
#include "mechanics/Ball.h"
#include "mechanics/BallKickingBehaviour.h"
#include "mechanics/LaunchArc.h"
#include "platform/physics/Physics.h"
#include "platform/render/VirtualCamera.h"

namespace autoplay {

namespace {

// The bot kicks down the course: at most this far either side of it, in degrees.
constexpr float kKickSpread = 30.0f;
// Metres above the ball where it should meet the runner.
constexpr float kMeetHeight = 0.8f;
constexpr float kPitchStep = 0.1f;

// The height of a kick of `pitch` degrees when it has come `distance` metres.
float HeightAt(float pitch, float distance, float speed) {
  const bp::Vec3 launch = bp::ForwardOf(bp::Euler(pitch, 0.0f, 0.0f)) * speed;
  const bp::Vec3 velocity = launch * KickFactor(launch);
  if (velocity.z <= 0.0f) return 0.0f;
  const float t = distance / velocity.z;
  return velocity.y * t + 0.5f * bp::Physics::Gravity().y * t * t;
}

// The kick's pitch whose flight meets the runner at chest height, within the kick's range.
float PitchToMeet(float distance, float speed) {
  float best = Ball::kLowestPitch;
  float bestMiss = std::abs(HeightAt(best, distance, speed) - kMeetHeight);
  for (float pitch = Ball::kLowestPitch; pitch >= Ball::kHighestPitch; pitch -= kPitchStep) {
    const float miss = std::abs(HeightAt(pitch, distance, speed) - kMeetHeight);
    if (miss < bestMiss) {
      best = pitch;
      bestMiss = miss;
    }
  }
  return best;
}

}  // namespace

void AutoplayBot::AimTheBall(BallKickingBehaviour& kicker) {
  Ball* ball = kicker.ball.Get();
  bp::VirtualCamera* view = kicker.ballCam.Get();
  if (!ball || !view) return;
  bp::Transform& kicked = ball->GetTransform();
  const AIPlayer* runner = NearestRunner(kicked.Position());
  if (!runner) return;
  bp::Vec3 to = LeadPoint(*runner, kicked.Position(), ball->forceMultiplier) - kicked.Position();
  to.y = 0.0f;
  DrawAimError(*runner, kicked.Position());
  if (glm::length(to) < 1e-3f) return;
  // The ball takes its yaw from the view, and keeps the pitch it is given.
  const float initial = kicker.initialRotation.y;
  const float wanted = bp::ClampAngle(bp::EulerAngles(bp::LookRotation(to)).y + aimError.y,
                                      initial - kKickSpread, initial + kKickSpread);
  kicker.TurnTheView(bp::DeltaAngle(view->GetTransform().EulerAnglesWorld().y, wanted));
  bp::Vec3 euler = kicked.EulerAnglesWorld();
  euler.x = PitchToMeet(glm::length(to), ball->forceMultiplier);
  kicked.SetEulerAnglesWorld(euler);
}

}  // namespace autoplay
