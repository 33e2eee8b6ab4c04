#pragma once
// A queue of pointer and key actions by frame, for tests and the autoplay bot. The input
// service plays it at the start of every frame, before it latches, so scripted input
// goes through exactly the path that real events take.
//
// Frames count from 0: the first frame the script plays. Steps of one frame play in the
// order they were queued. Queue more at any time; NextFrame() says which frame plays next.

#include <optional>
#include <vector>

#include "platform/input/Key.h"
#include "platform/math/Math.h"

namespace bp {

class InputService;

class ScriptedInput {
 public:
  ScriptedInput& Press(int frame, Vec2 at);
  // Moves the pointer evenly from wherever it is when `firstFrame` plays, arriving at `to`
  // on `lastFrame`. Pressed or not: without a press it is a hover.
  ScriptedInput& Drag(int firstFrame, int lastFrame, Vec2 to);
  // Releases where the pointer is, or first moves it to `at`.
  ScriptedInput& Release(int frame, std::optional<Vec2> at = std::nullopt);
  // A press and a release inside one frame.
  ScriptedInput& Tap(int frame, Vec2 at);
  ScriptedInput& PressKey(int frame, Key key);
  ScriptedInput& ReleaseKey(int frame, Key key);
  ScriptedInput& TapKey(int frame, Key key);

  int NextFrame() const { return frame_; }
  bool Finished() const { return steps_.empty(); }

  // Feeds this frame's steps to the service and moves on to the next frame.
  void Play(InputService& input);

 private:
  enum class Action { Press, Move, Release, PressKey, ReleaseKey };
  struct Step {
    Action action = Action::Move;
    int firstFrame = 0;
    int lastFrame = 0;
    Vec2 point{};
    std::optional<Vec2> dragStart;  // where a drag began, captured on its first frame
    Key key = Key::Back;
  };

  static Step PointerStep(Action action, int first, int last, Vec2 point);
  static Step KeyStep(Action action, int frame, Key key);
  ScriptedInput& Queue(Step step);
  void Apply(Step& step, InputService& input) const;

  std::vector<Step> steps_;
  int frame_ = 0;
};

}  // namespace bp
