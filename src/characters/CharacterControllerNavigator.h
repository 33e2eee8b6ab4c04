#pragma once
// Walks an AI character by itself, one frame at a time, through its character controller:
// the run to the finish (a lane of its own, a stop-by beside the prank tool, random
// zig-zags) and walks to a point. The course runs along +Z; a world yaw of 0 faces the
// finish line.
//
// A run is started once: it stays remembered after it ends, until StopNavigating. A
// zig-zag under way when the run is stopped ends by its own timers.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace bp {
class Animator;
class CharacterController;
}  // namespace bp

class CharacterControllerNavigator final : public bp::Component {
 public:
  using Action = std::function<void()>;

  // Where seat `index` of a field of `characterCount` runs: beside the finish line by
  // `x`, past it by `forward`, and on the way by a point `stopByAhead` beyond the prank tool,
  // so that the field spreads out in front of the shooter instead of gathering at his side.
  struct Lane {
    float x = 0.0f;
    float forward = 0.0f;
    float stopByAhead = 0.0f;
  };
  static Lane LaneOf(int index, int characterCount);

  // Squared horizontal distance under which a target counts as reached.
  static constexpr float kArrivedSq = 0.1f;
  // Distance along Z to the finish line under which the zig-zags stop.
  static constexpr float kStraightRunZ = 2.0f;

  void OnCreate() override;

  void StartNavigating(Action onFinish);
  void StopNavigating();
  // Enables the controller and walks to `position`; not remembered, not stoppable here.
  void GoToPosition(bp::Vec3 position, Action onFinish);
  bool HasRun() const { return hasRun; }

  float movementSpeed = 0.0f;  // units per second, written by the AI player
  // The field size and seat the lane is drawn from, written by the AI player.
  int characterCount = 5;
  int index = 1;

  bp::Ref<bp::Animator> animator;
  bp::Ref<bp::CharacterController> characterController;
  bp::RoutineHandle directionRoutine;
  float initialDistance = 0.0f;
  bp::RoutineHandle runRoutine;

 private:
  bp::Routine Run(Action onFinish);
  bp::Routine ApproachStopBy(bp::Vec3 stopBy, bp::Vec3 target);
  bp::Routine FinalApproach(bp::Vec3 target);
  bp::Routine WalkTo(bp::Vec3 target, Action onFinish);
  bp::Routine ChangeDirection(float runningTime, float decisionTime, bp::Vec3 target);

  // One frame along the facing direction at movementSpeed.
  void Step();
  // Turns to `point` at the character's own height, keeping only the yaw.
  void Face(bp::Vec3 point);
  void SetRunningFlag(bool running);
  float HorizontalDistanceSq(bp::Vec3 point) const;
  float DistanceToFinish() const;

  bool hasRun = false;
};
