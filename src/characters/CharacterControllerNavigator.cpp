/*
 * Moves an AI runner to the finish in stages: past a point beside the prank tool, then in
 * zig-zags, then straight to its lane's end. Run awaits each stage in turn and calls the finish
 * callback last. Step moves along the current facing, so every stage turns the character before
 * stepping. The zig-zag has its own routine handle, and stopping a run means stopping both
 * routines.
 */
#include "characters/CharacterControllerNavigator.h"

#include <cmath>

#include "characters/AnimatorConstants.h"
#include "core/ReferencePoints.h"
#include "core/TransformExtensions.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"

namespace {

// Height is left out, so a target above or below the character still counts as reached.
float HorizontalDistanceSq(bp::Vec3 a, bp::Vec3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

// Reads the finish line unchecked, so Run and DistanceToFinish test the reference beforehand.
bp::Vec3 FinishPosition() {
  return ReferencePoints::finishLine->GetTransform().Position();
}

}  // namespace

CharacterControllerNavigator::Lane CharacterControllerNavigator::LaneOf(int index,
                                                                        int characterCount) {
  // With five characters half is 2: seats 1 and 2 run at x = 3 and 1.5, seats 3 and 4 at -3 and
  // -1.5. The outer lanes stop by 4 units beyond the tool, the inner ones 6.
  const int half = characterCount / 2;
  const float k = static_cast<float>(index % 2 + 1);
  Lane lane;
  lane.x = index <= half ? 1.5f * k : -1.5f * k;
  lane.forward = index <= half ? 0.25f : 0.0f;
  lane.stopByAhead = 2.0f * static_cast<float>((index + 1) % 2 + 1) + 2.0f;
  return lane;
}

void CharacterControllerNavigator::OnCreate() {
  animator = GetComponent<bp::Animator>();
  characterController = GetComponent<bp::CharacterController>();
}

void CharacterControllerNavigator::StartNavigating(Action onFinish) {
  // A second call is ignored together with its callback until StopNavigating clears the flag.
  if (hasRun) return;
  hasRun = true;
  runRoutine = StartRoutine(Run(std::move(onFinish)));
}

void CharacterControllerNavigator::StopNavigating() {
  // A stopped run never reaches the end of Run, so its finish callback is not called.
  runRoutine.Stop();
  // A zig-zag runs on its own routine: left going, it walks the runner on for seconds.
  directionRoutine.Stop();
  directionRoutine = {};
  SetRunningFlag(false);
  runRoutine = {};
  hasRun = false;
}

void CharacterControllerNavigator::GoToPosition(bp::Vec3 position, Action onFinish) {
  if (auto* controller = characterController.Get()) controller->SetEnabled(true);
  StartRoutine(WalkTo(position, std::move(onFinish)));
}

bp::Routine CharacterControllerNavigator::WalkTo(bp::Vec3 target, Action onFinish) {
  SetRunningFlag(true);
  while (true) {
    target.y = GetTransform().Position().y;
    Face(target);
    Step();
    // Tested after the step, so even a walk that starts at its target takes one step. The limit is
    // about 0.32 units, the root of 0.1.
    if (HorizontalDistanceSq(target) < kArrivedSq) break;
    co_await bp::NextFrame();
  }
  SetRunningFlag(false);
  // The callback runs while the controller is still enabled; it is switched off afterwards.
  if (onFinish) onFinish();
  if (auto* controller = characterController.Get()) controller->SetEnabled(false);
}

bp::Routine CharacterControllerNavigator::Run(Action onFinish) {
  // Without a finish line the run ends at once and the callback is not called, though the run
  // still counts as started.
  if (!ReferencePoints::finishLine) co_return;
  const Lane lane = LaneOf(index, characterCount);
  const float height = GetTransform().Position().y;
  const bp::Vec3 finish = FinishPosition();
  const bp::Vec3 target{finish.x + lane.x, height, finish.z + lane.forward};
  // Taken before the first step, because ChangeDirection measures its progress against the whole
  // way.
  initialDistance = DistanceToFinish();
  SetRunningFlag(true);
  if (bp::GameObject* tool = PrankToolSpawner::tool.Get()) {
    const bp::Vec3 at = tool->GetTransform().Position();
    co_await ApproachStopBy({at.x + lane.x, height, at.z + lane.stopByAhead}, target);
  }
  while (std::abs(FinishPosition().z - GetTransform().Position().z) > kStraightRunZ) {
    // One draw a statement: a call's arguments come in the compiler's order (GCC's last
    // first, clang's first first), and the browser build must draw as the native one does.
    const float decisionTime = bp::Random::Range(2.0f, 4.0f);
    const float runningTime = bp::Random::Range(0.5f, 1.5f);
    // The handle is kept so that StopNavigating can reach the zig-zag while this routine waits for
    // it.
    directionRoutine = StartRoutine(ChangeDirection(runningTime, decisionTime, target));
    co_await bp::WaitFor(directionRoutine);
  }
  co_await FinalApproach(target);
  SetRunningFlag(false);
  if (onFinish) onFinish();
}

bp::Routine CharacterControllerNavigator::ApproachStopBy(bp::Vec3 stopBy, bp::Vec3 target) {
  Face(stopBy);
  // A character already past the point on its way to the finish goes straight on.
  const auto ahead = [&] {
    const bp::Vec3 at = GetTransform().Position();
    // Positive while the character is on the same side of both points. With the stop-by at z = 10
    // and the target at 30, z = 4 gives -6 * -26 = 156 and it walks on; z = 12 gives 2 * -18 = -36
    // and the stop-by is over.
    return glm::dot(at - stopBy, at - target) > 0.0f;
  };
  while (HorizontalDistanceSq(stopBy) > 0.2f * 0.2f && ahead()) {
    Face(stopBy);
    Step();
    co_await bp::NextFrame();
  }
}

bp::Routine CharacterControllerNavigator::FinalApproach(bp::Vec3 target) {
  Face(target);
  while (HorizontalDistanceSq(target) > kArrivedSq) {
    Step();
    co_await bp::NextFrame();
  }
}

bp::Routine CharacterControllerNavigator::ChangeDirection(float runningTime, float decisionTime,
                                                          bp::Vec3 target) {
  // The share of the way still left, so the swing widens towards the finish: up to 30 degrees at
  // the start, 45 halfway, nearly 60 at the end.
  const float progress = initialDistance > 0.0f ? DistanceToFinish() / initialDistance : 0.0f;
  const float maxAngle = 60.0f - 30.0f * progress;
  // A world yaw, not a turn from the present facing, so successive swings do not add up.
  GetTransform().SetRotation(bp::Euler(0.0f, bp::Random::Range(-maxAngle, maxAngle), 0.0f));
  while (runningTime > 0.0f && std::abs(target.z - GetTransform().Position().z) > kStraightRunZ) {
    Step();
    runningTime -= bp::Time::Delta();
    if (HorizontalDistanceSq(target) < kArrivedSq) break;
    co_await bp::NextFrame();
  }
  // The random leg has carried the runner sideways; the straight leg aims at the lane's end again.
  Face(target);
  while (decisionTime > 0.0f) {
    Step();
    decisionTime -= bp::Time::Delta();
    if (HorizontalDistanceSq(target) < kArrivedSq) co_return;
    co_await bp::NextFrame();
  }
}

void CharacterControllerNavigator::Step() {
  auto* controller = characterController.Get();
  // With the controller missing or disabled the character stands still, and a caller waiting to
  // arrive keeps waiting.
  if (controller && controller->Enabled()) {
    controller->SimpleMove(GetTransform().Forward() * movementSpeed);
  }
}

void CharacterControllerNavigator::Face(bp::Vec3 point) {
  Core::Utils::tamsel::TransformExtensions::FaceFlat(GetTransform(), point);
}

void CharacterControllerNavigator::SetRunningFlag(bool running) {
  if (auto* body = animator.Get()) body->SetBool(AnimatorConstants::RunningBool, running);
}

float CharacterControllerNavigator::HorizontalDistanceSq(bp::Vec3 point) const {
  return ::HorizontalDistanceSq(GetTransform().Position(), point);
}

float CharacterControllerNavigator::DistanceToFinish() const {
  if (!ReferencePoints::finishLine) return 0.0f;
  // Includes height, unlike the arrival tests.
  return glm::length(FinishPosition() - GetTransform().Position());
}
