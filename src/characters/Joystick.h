#pragma once
// The steering the main player runs by: the on-screen joystick's horizontal value, which
// its widget (or the autoplay bot) writes, with the keyboard's left and right on top.

#include "platform/engine/Component.h"

class Joystick final : public bp::Component {
 public:
  // -1 (full left) to 1 (full right).
  float Horizontal() const;
  void SetHorizontal(float value);
  // Held by a finger (or the mouse) on the widget: that gesture steers, it is no swipe.
  bool IsGrabbed() const { return grabbed; }
  void SetGrabbed(bool value) { grabbed = value; }

 private:
  float horizontal = 0.0f;
  bool grabbed = false;
};
