#pragma once
// The AI player in the ball levels (football, golf, the pilates ball): a kicked ball is
// gone from the spot, so after each kick the next one is put there a moment later and the
// aim goes on with it.

#include "characters/AIToolShooter.h"

class AIBallKicker final : public AIToolShooter {
 public:
  using AIToolShooter::AIToolShooter;

  // Real seconds between a kick and the next ball.
  static constexpr float kNewBallSeconds = 0.1f;

 protected:
  bp::Routine AfterTheShot() override;
};
