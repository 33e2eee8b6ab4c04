#pragma once
// Decides, when the round scene loads, whether the main player will shoot this round: a
// weighted draw that leans away from giving him the same role again and again, with fixed
// overrides for the first rounds. Then it reads the tap, spins the bottle onto the decided
// shooter and, when it stops, starts the round's action and leaves the scene.

#include <vector>

#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "tournament/SwipeData.h"

class BasePlayer;
class PlayerHolder;
class SpinningBottle;
namespace MainGame::Management {
class MinigameManager;
}

class BottleSpinner final : public bp::Component {
 public:
  // Who shoots this round; survives the reload until the next spinner decides.
  static inline MainGame::Management::GameState state = MainGame::Management::GameState::BottleSpin;

  void OnCreate() override;
  void OnFrame() override;

  // The decision; clears the stored spin override when it is the reason.
  bool WillMainPlayerBeTarget() const;
  // Shows the bottle screen and, after a moment in the first round, takes taps.
  void PrepareToSpin(bool firstRound);
  void SpinTheBottle(const SwipeData& swipteData);

  bool readyToSpin = false;
  bp::Ref<SpinningBottle> spinningBottle;

  // The main player shoots when the draw reaches this, before the counters lean it.
  static constexpr float kBaseThreshold = 0.4f;
  static constexpr float kLeanPerCount = 0.2f;
  static constexpr float kLeanPerRunningRound = 0.1f;
  // Real seconds before the first round's bottle takes taps.
  static constexpr float kFirstRoundTapDelay = 0.3f;

 private:
  // The round's active players split by role.
  struct RoundField {
    BasePlayer* main = nullptr;
    std::vector<BasePlayer*> ais;  // in roster order
  };

  bp::Routine Prepare(bool firstRound);
  // The spin's camera view, screen and sound.
  void ShowTheSpin();
  RoundField TakeTheField() const;
  // The main player when he shoots (or the stored override says so), else a random AI
  // player; keeps the role counters the next decisions lean on.
  BasePlayer* ChooseTarget(const RoundField& field);
  void OnSpinningEnd();
  bool TapStartsSpin() const;

  bp::Ref<MainGame::Management::MinigameManager> minigameManager;
  bp::Ref<PlayerHolder> playerHolder;
  bp::Ref<BasePlayer> target;
  std::vector<bp::Ref<BasePlayer>> runners;
};
