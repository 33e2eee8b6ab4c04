#pragma once
// Decides, when the round scene loads, whether the main player will shoot this round: a
// weighted draw that leans away from giving him the same role again and again, with fixed
// overrides for the first rounds. The spin itself lands the bottle on the decided shooter
// and comes with the characters.

#include "platform/engine/Component.h"
#include "tournament/GameState.h"

class BottleSpinner final : public bp::Component {
 public:
  // Who shoots this round; survives the reload until the next spinner decides.
  static inline MainGame::Management::GameState state = MainGame::Management::GameState::BottleSpin;

  void OnCreate() override;

  // The decision; clears the stored spin override when it is the reason.
  bool WillMainPlayerBeTarget() const;

  bool readyToSpin = false;

  // The main player shoots when the draw reaches this, before the counters lean it.
  static constexpr float kBaseThreshold = 0.4f;
  static constexpr float kLeanPerCount = 0.2f;
  static constexpr float kLeanPerRunningRound = 0.1f;
};
