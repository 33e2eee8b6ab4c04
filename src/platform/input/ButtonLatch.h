#pragma once
// One button (the pointer, a key) as the frame sees it. Presses and releases arrive at any
// moment between frames; Latch() turns them into this frame's edges, so that a press and
// a release inside one frame still report both.

namespace bp {

struct ButtonState {
  bool down = false;  // went down since the last frame
  bool held = false;  // pressed as the frame starts (true on the down frame too)
  bool up = false;    // went up since the last frame
};

class ButtonLatch {
 public:
  // A press while pressed, or a release while released, is ignored.
  void Press();
  void Release();
  bool Pressed() const { return pressed_; }

  // The state of the frame that begins now; clears the edges for the next one.
  ButtonState Latch();

 private:
  bool pressed_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
};

}  // namespace bp
