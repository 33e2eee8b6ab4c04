/*
 * Takes a runner through three stages chained by callbacks: the lane, a spot past the line, then
 * cheering until the main player is gone. Without a finish line the middle stage is skipped. The
 * navigator is a reference to the owner's handle, which is still empty when this object is built,
 * so each method reads it anew.
 */
#include "characters/AIRunner.h"

#include "characters/AnimatorConstants.h"
#include "characters/BasePlayer.h"
#include "characters/CharacterControllerNavigator.h"
#include "characters/MainPlayer.h"
#include "characters/SeatPlacement.h"
#include "core/DependencyHolder.h"
#include "core/ReferencePoints.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace {

// First metres past the line are left free for those still crossing.
constexpr float kClearDistance = 2.0f;

}  // namespace

void AIRunner::Run() {
  auto* walker = navigator.Get();
  if (!walker) return;
  walker->index = body.index;
  walker->characterCount = SeatPlacement::seatCount;
  walker->StartNavigating([this] { OnFinishCrossed(); });
}

void AIRunner::Stop() {
  if (auto* walker = navigator.Get()) walker->StopNavigating();
}

bp::Vec3 AIRunner::ClearSpot(bp::Vec3 finish, int index, int characterCount) {
  const auto lane = CharacterControllerNavigator::LaneOf(index, characterCount);
  // Seats sharing a lane differ by two.
  const float row = static_cast<float>((index - 1) / 2);
  return {finish.x + lane.x, finish.y, finish.z + kClearDistance + row};
}

void AIRunner::OnFinishCrossed() {
  // At its target past the line it is through, whether or not the line saw it.
  body.canDie = false;
  auto* walker = navigator.Get();
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  if (!walker || !finish) {
    cheering = body.StartRoutine(Cheer());
    return;
  }
  const bp::Vec3 spot =
      ClearSpot(finish->GetTransform().Position(), body.index, SeatPlacement::seatCount);
  walker->GoToPosition(spot, [this] { cheering = body.StartRoutine(Cheer()); });
}

bp::Routine AIRunner::Cheer() {
  auto* holder = DependencyHolder::Instance();
  if (!holder || !holder->MainPlayer()) co_return;
  if (auto* animator = body.animator.Get())
    animator->SetBool(AnimatorConstants::CheeringBool, true);
  // Asked again each frame, so the routine ends, and IsCheering with it, once he is gone.
  while (auto* main = holder->MainPlayer()) {
    body.FaceFlat(main->GetTransform().Position());
    co_await bp::NextFrame();
  }
}
