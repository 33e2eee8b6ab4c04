/*
 * Turns calls such as Tap or Drag into steps held in one list, each with a first and a last frame.
 * Play runs the steps that cover the current frame through the input service's raw feed, drops
 * those that are over and advances the frame counter. Queue is the one way into the list, so its
 * checks hold for every step.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/engine/Assert.h"
#include "platform/input/InputService.h"

namespace bp {

ScriptedInput::Step ScriptedInput::PointerStep(Action action, int first, int last, Vec2 point) {
  Step step;
  step.action = action;
  step.firstFrame = first;
  step.lastFrame = last;
  step.point = point;
  return step;
}

ScriptedInput::Step ScriptedInput::KeyStep(Action action, int frame, Key key) {
  Step step = PointerStep(action, frame, frame, {});
  step.key = key;
  return step;
}

ScriptedInput& ScriptedInput::Queue(Step step) {
  BP_ASSERT(step.firstFrame <= step.lastFrame, "a scripted step cannot end before it starts");
  // frame_ is the next frame to play, so a step for that very frame is still in time.
  BP_ASSERT(step.firstFrame >= frame_, "a scripted step cannot be queued in the past");
  steps_.push_back(step);
  return *this;
}

ScriptedInput& ScriptedInput::Press(int frame, Vec2 at) {
  return Queue(PointerStep(Action::Press, frame, frame, at));
}

ScriptedInput& ScriptedInput::Drag(int firstFrame, int lastFrame, Vec2 to) {
  return Queue(PointerStep(Action::Move, firstFrame, lastFrame, to));
}

ScriptedInput& ScriptedInput::Release(int frame, std::optional<Vec2> at) {
  // A one-frame move has a span of 1 and so lands exactly on the point. It is queued first because
  // steps play in queue order.
  if (at) Queue(PointerStep(Action::Move, frame, frame, *at));
  return Queue(PointerStep(Action::Release, frame, frame, {}));
}

ScriptedInput& ScriptedInput::Tap(int frame, Vec2 at) {
  Press(frame, at);
  return Release(frame);
}

ScriptedInput& ScriptedInput::PressKey(int frame, Key key) {
  return Queue(KeyStep(Action::PressKey, frame, key));
}

ScriptedInput& ScriptedInput::ReleaseKey(int frame, Key key) {
  return Queue(KeyStep(Action::ReleaseKey, frame, key));
}

ScriptedInput& ScriptedInput::TapKey(int frame, Key key) {
  PressKey(frame, key);
  return ReleaseKey(frame, key);
}

void ScriptedInput::Play(InputService& input) {
  // By reference, because Apply stores the start of a drag in the step for later frames.
  for (Step& step : steps_) {
    if (step.firstFrame <= frame_ && frame_ <= step.lastFrame) Apply(step, input);
  }
  // Has to run before the counter advances; afterwards it would also drop steps due on the next
  // frame, unplayed.
  std::erase_if(steps_, [this](const Step& step) { return step.lastFrame <= frame_; });
  ++frame_;
}

void ScriptedInput::Apply(Step& step, InputService& input) const {
  switch (step.action) {
    case Action::Move: {
      // Captured once: measuring from the current position each frame would make the motion
      // uneven.
      if (!step.dragStart) step.dragStart = input.RawPointerPosition();
      // Both end frames count. A drag over frames 2 to 5 has a span of 4: it covers 1/4 of the way
      // on frame 2 and all of it on frame 5.
      const float span = static_cast<float>(step.lastFrame - step.firstFrame + 1);
      const float progress = static_cast<float>(frame_ - step.firstFrame + 1) / span;
      input.MovePointer(*step.dragStart + (step.point - *step.dragStart) * progress);
      break;
    }
    case Action::Press:
      input.PressPointer(step.point);
      break;
    case Action::Release:
      input.ReleasePointer(input.RawPointerPosition());
      break;
    case Action::PressKey:
      input.PressKey(step.key);
      break;
    case Action::ReleaseKey:
      input.ReleaseKey(step.key);
      break;
  }
}

}  // namespace bp
